#pragma once

#include <string>
#include <utility>
#include <vector>

// What the self-update tests build their updates from: keys, signatures, archives and a
// stand-in for a newer build.

// The private half of the key pair the test build trusts (tools/test.sh makes it); empty when
// the build was configured without one.
std::string BuildSigningKey();

// A fresh key pair in `folder` (openssl); the private key's path. The public key is
// PublicKeyOf(that path).
std::string MakeKeyPair(const std::string& folder, const std::string& curve = "prime256v1");
std::string PublicKeyOf(const std::string& privateKey);

// The "sig" field for a file: its SHA-256 signed with the private key, URL-safe Base64.
std::string SignFile(const std::string& file, const std::string& privateKey);

// A ZIP archive holding the entries (name, bytes), deflated, as the toolkit writes it.
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries);
// The same archive with its one entry claiming `claimedSize` bytes in both of its headers.
std::string ZipClaimingSize(const std::string& name, const std::string& bytes,
                            unsigned claimedSize);

// A shell script standing in for another build: it answers "-V" like the program and leaves
// a line in markerFolder/asked-version; started plainly it leaves one in markerFolder/started.
std::string StandInProgram(const std::string& version, const std::string& markerFolder);

// An update check reply with "ret" 0 and the given fields (skipped when empty).
std::string UpdateCheckReply(const std::string& version, const std::string& link,
                             const std::string& hash, const std::string& sig);

// MD5 of bytes as the program writes it.
std::string Md5Of(const std::string& bytes);

#include <wx/string.h>

#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "core/UpdateFiles.h"
#include "tests/support/TestFolders.h"

// One account's self-update in fresh folders: a program folder with a running executable, a
// configuration folder with its download folder, a settings store, and a folder for the
// stand-in's marks.
class UpdateAccount {
public:
    UpdateAccount();

    static std::string Utf8(const wxString& path) { return std::string(path.utf8_str()); }
    bool Marked(const char* marker) const;

    ScopedTempDir root;
    std::string markers;
    UpdateFiles files;
    SettingsStore store;
    Settings settings;
};

// What the running executable of an UpdateAccount holds.
extern const char kRunningBuildBytes[];
