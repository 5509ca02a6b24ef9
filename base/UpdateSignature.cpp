/*
 * Checks an update file against an ECDSA P-256 key. FileSha256 hashes the file in 64 KiB blocks,
 * and PublicKey parses and vets the key. VerifyFileSignature checks the key first, then reads the
 * file, then verifies the signature, and reports the first step that fails.
 */
#include "base/UpdateSignature.h"

#include <mbedtls/ecp.h>
#include <mbedtls/pk.h>
#include <mbedtls/sha256.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

using Sha256 = std::array<unsigned char, 32>;

std::optional<Sha256> FileSha256(const wxString& path) {
    // The deleter closes the file on every return path.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.fn_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    mbedtls_sha256_context context;
    mbedtls_sha256_init(&context);
    // The 0 selects SHA-256 rather than SHA-224.
    bool failed = mbedtls_sha256_starts_ret(&context, 0) != 0;
    unsigned char buffer[64 * 1024];
    std::size_t got = 0;
    while (!failed && (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        failed = mbedtls_sha256_update_ret(&context, buffer, got) != 0;
    }
    // fread returns 0 both at end of file and on an error; ferror tells the two apart, so a read
    // failure is not taken as a shorter file.
    failed = failed || std::ferror(file.get()) != 0;
    Sha256 digest;
    // finish runs even after an earlier failure, before the context is freed, and its own failure
    // also counts.
    failed = mbedtls_sha256_finish_ret(&context, digest.data()) != 0 || failed;
    mbedtls_sha256_free(&context);
    if (failed) return std::nullopt;
    return digest;
}

// An mbedtls key that frees itself.
class PublicKey {
public:
    explicit PublicKey(const std::string& bytes) {
        mbedtls_pk_init(&m_key);
        // A PEM text is read only with its terminating NUL counted in.
        const std::string text = bytes + '\0';
        // DER is binary and is read at its own length; only text that contains a PEM header gets
        // the NUL counted in.
        const std::size_t length =
            bytes.find("-----BEGIN") != std::string::npos ? text.size() : bytes.size();
        // A key that parses but is not ECDSA on secp256r1 is refused.
        m_ok = !bytes.empty() &&
               mbedtls_pk_parse_public_key(
                   &m_key, reinterpret_cast<const unsigned char*>(text.data()), length) == 0 &&
               mbedtls_pk_can_do(&m_key, MBEDTLS_PK_ECDSA) &&
               mbedtls_pk_ec(m_key)->grp.id == MBEDTLS_ECP_DP_SECP256R1;
    }
    ~PublicKey() { mbedtls_pk_free(&m_key); }
    // Copying is deleted because two copies would free the same context twice.
    PublicKey(const PublicKey&) = delete;
    PublicKey& operator=(const PublicKey&) = delete;

    bool IsOk() const { return m_ok; }
    bool Verifies(const Sha256& digest, const std::string& signature) {
        return mbedtls_pk_verify(&m_key, MBEDTLS_MD_SHA256, digest.data(), digest.size(),
                                 reinterpret_cast<const unsigned char*>(signature.data()),
                                 signature.size()) == 0;
    }

private:
    mbedtls_pk_context m_key;
    bool m_ok = false;
};

}  // namespace

bool IsUsableUpdateKey(const std::string& publicKey) {
    return PublicKey(publicKey).IsOk();
}

SignatureCheck VerifyFileSignature(const wxString& path, const std::string& signature,
                                   const std::string& publicKey) {
    if (publicKey.empty()) return SignatureCheck::NoKey;
    PublicKey key(publicKey);
    if (!key.IsOk()) return SignatureCheck::UnusableKey;
    const std::optional<Sha256> digest = FileSha256(path);
    if (!digest) return SignatureCheck::Unreadable;
    return key.Verifies(*digest, signature) ? SignatureCheck::Valid : SignatureCheck::Mismatch;
}
