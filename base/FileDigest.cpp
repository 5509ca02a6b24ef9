/*
 * Hashes a file with MD5 by streaming it through a 64 KiB buffer, then writes the digest as
 * lowercase hex.
 */
#include "base/FileDigest.h"

#include <mbedtls/md5.h>

#include <cstdio>
#include <memory>

wxString FileDigest(const wxString& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.fn_str(), "rb"), &std::fclose);
    if (!file) return wxString();

    mbedtls_md5_context context;
    mbedtls_md5_init(&context);
    bool failed = mbedtls_md5_starts_ret(&context) != 0;
    // Streaming keeps memory flat for a downloaded program of any size.
    unsigned char buffer[64 * 1024];
    std::size_t got = 0;
    while (!failed && (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        failed = mbedtls_md5_update_ret(&context, buffer, got) != 0;
    }
    // A read error also ends the loop with zero bytes read, so it has to be told apart from end of
    // file here.
    failed = failed || std::ferror(file.get()) != 0;
    unsigned char digest[16];
    // Finish and free run even after a failure, so the context is released on every path past
    // init.
    failed = mbedtls_md5_finish_ret(&context, digest) != 0 || failed;
    mbedtls_md5_free(&context);
    if (failed) return wxString();

    wxString hex;
    for (unsigned char byte : digest) hex += wxString::Format("%02x", byte);
    return hex;
}
