/*
 * Builds the material for self-update tests: key pairs and signatures by running the openssl
 * command, ZIP archives through wxWidgets' zip stream, a shell script standing in for another
 * build, update-check reply addresses, and a fully laid-out account in fresh folders.
 */
#include "tests/support/UpdateFixtures.h"

#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "base/Base64Url.h"
#include "base/FileDigest.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestFolders.h"

namespace {

bool Openssl(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"openssl"};
    argv.insert(argv.end(), args.begin(), args.end());
    // Success means exit code 0; the command's output is discarded.
    return RunProcess(argv).exitCode == 0;
}

void PutLittleEndian32(std::string& bytes, std::size_t at, unsigned value) {
    // Least significant byte first: 0x01020304 is written as 04 03 02 01. `at` plus 4 must lie
    // within the string.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::string BuildSigningKey() {
    // A string fixed when the tests are built.
    return PICTARO_TEST_SIGNING_KEY;
}

std::string MakeKeyPair(const std::string& folder, const std::string& curve) {
    const std::string key = folder + "/" + curve + "-private.pem";
    // The openssl results are not checked; the key's path is returned either way.
    Openssl({"ecparam", "-name", curve, "-genkey", "-noout", "-out", key});
    Openssl({"ec", "-in", key, "-pubout", "-out", PublicKeyOf(key)});
    return key;
}

std::string PublicKeyOf(const std::string& privateKey) {
    const std::string folder = privateKey.substr(0, privateKey.rfind('/'));
    const std::string name = privateKey.substr(privateKey.rfind('/') + 1);
    // "/k/prime256v1-private.pem" gives "/k/public-prime256v1-private.pem"; "/k/private.pem" gives
    // "/k/public.pem".
    return folder + "/" + (name == "private.pem" ? std::string("public.pem") : "public-" + name);
}

std::string SignFile(const std::string& file, const std::string& privateKey) {
    const std::string signature = file + ".sig";
    // The raw signature goes to file.sig beside the input; an empty string means openssl failed.
    if (!Openssl({"dgst", "-sha256", "-sign", privateKey, "-out", signature, file})) return "";
    return EncodeBase64Url(ReadWholeFile(signature));
}

std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory);
        for (const auto& [name, bytes] : entries) {
            zip.PutNextEntry(wxString::FromUTF8(name));
            zip.Write(bytes.data(), bytes.size());
        }
        zip.Close();
    }
    std::string bytes(memory.GetLength(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::string ZipClaimingSize(const std::string& name, const std::string& bytes,
                            unsigned claimedSize) {
    std::string zip = MakeZip({{name, bytes}});
    // The uncompressed size sits 22 bytes into the local header and 24 into the central one.
    const std::string local("PK\x03\x04", 4);
    const std::string central("PK\x01\x02", 4);
    // find takes the first header of each kind, which with a single entry is the only one.
    PutLittleEndian32(zip, zip.find(local) + 22, claimedSize);
    PutLittleEndian32(zip, zip.find(central) + 24, claimedSize);
    return zip;
}

std::string StandInProgram(const std::string& version, const std::string& markerFolder) {
    // The version is printed as "<version> Release"; `$0` is recorded so a test can tell which
    // copy of the script ran.
    return "#!/bin/sh\n"
           "if [ \"$1\" = \"-V\" ]; then\n"
           "    echo \"$0\" >> '" +
           markerFolder +
           "/asked-version'\n"
           "    printf '%s Release' '" +
           version +
           "'\n"
           "    exit 0\n"
           "fi\n"
           "echo \"$0\" >> '" +
           markerFolder + "/started'\n";
}

std::string UpdateCheckReply(const std::string& version, const std::string& link,
                             const std::string& hash, const std::string& sig) {
    std::string reply = "http://update.host/?ret=0";
    for (const auto& [key, value] : {std::pair<const char*, const std::string&>{"version", version},
                                     {"link", link},
                                     {"hash", hash},
                                     {"sig", sig}}) {
        if (!value.empty()) reply += std::string("&") + key + "=" + value;
    }
    return reply;
}

std::string Md5Of(const std::string& bytes) {
    ScopedTempDir folder;
    const std::string file = folder.Path() + "/bytes";
    // Written to a file because FileDigest takes a path.
    WriteWholeFile(file, bytes);
    return std::string(FileDigest(file).utf8_str());
}

const char kRunningBuildBytes[] = "the running build";

UpdateAccount::UpdateAccount()
    : markers(root.Path() + "/markers"), store(root.Path() + "/Pictaro.conf"), settings(store) {
    // create_directory makes one level only, so /config must come before /config/Download.
    for (const char* folder : {"/markers", "/program", "/config", "/config/Download"}) {
        std::filesystem::create_directory(root.Path() + folder);
    }
    files.downloadFolder = root.Path() + "/config/Download";
    files.archive = files.downloadFolder + "/Pictaro.zip";
    files.downloadedProgram = files.downloadFolder + "/Pictaro";
    files.programFolder = root.Path() + "/program";
    files.runningProgram = files.programFolder + "/Pictaro";
    files.oldProgram = files.programFolder + "/.Pictaro.old";
    files.helpAnimation = root.Path() + "/config/help.gif";
    // Known bytes let a test tell whether the running program was replaced; the help animation
    // gets only a GIF header.
    WriteWholeFile(Utf8(files.runningProgram), kRunningBuildBytes);
    WriteWholeFile(Utf8(files.helpAnimation), "GIF89a");
}

bool UpdateAccount::Marked(const char* marker) const {
    return std::filesystem::exists(markers + "/" + marker);
}
