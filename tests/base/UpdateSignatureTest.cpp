/*
 * Checks file signature checking with real keys, which the fixture makes with the openssl tool in
 * a temporary folder. A file of 100000 bytes plus a short tail is signed with SignFile, and the
 * base64url result is decoded to raw DER. VerifyFileSignature must report Valid only for the
 * matching key over unchanged bytes. Any other key, an altered byte, an empty signature or a
 * non-DER signature gives Mismatch. A missing file, a missing key and an unusable key each get
 * their own result.
 */
#include <gtest/gtest.h>

#include "base/Base64Url.h"
#include "base/UpdateSignature.h"
#include "tests/support/TestFolders.h"
#include "tests/support/UpdateFixtures.h"

namespace {

// Keys and signatures made by openssl, as the release's signing step makes them.
class UpdateSignatureTest : public testing::Test {
protected:
    ScopedTempDir folder;
    // Members are initialised in declaration order, so folder exists before MakeKeyPair writes
    // into it. key holds the path of the private key file, and PublicKeyOf names the public key
    // beside it.
    std::string key = MakeKeyPair(folder.Path());
    std::string publicKey = ReadWholeFile(PublicKeyOf(key));
    std::string file = folder.Path() + "/Pictaro";

    // Byte 50000, changed later, lies in the middle of this file, so a signature over only the
    // first bytes would not catch the change.
    void SetUp() override {
        ASSERT_FALSE(publicKey.empty()) << "openssl made no key";
        WriteWholeFile(file, std::string(100000, 'p') + "build");
    }
    // SignFile yields base64url text, and the verifier takes the decoded bytes. Dereferencing
    // assumes the decode succeeded.
    std::string Signature(const std::string& path, const std::string& privateKey) const {
        return *DecodeBase64Url(SignFile(path, privateKey));
    }
};

}  // namespace

TEST_F(UpdateSignatureTest, OnlyTheKeysSignatureOverTheWholeUnchangedFileIsValid) {
    const std::string signature = Signature(file, key);
    EXPECT_EQ(VerifyFileSignature(file, signature, publicKey), SignatureCheck::Valid);

    ScopedTempDir otherFolder;
    const std::string otherKey = MakeKeyPair(otherFolder.Path());
    EXPECT_EQ(VerifyFileSignature(file, Signature(file, otherKey), publicKey),
              SignatureCheck::Mismatch);

    std::string bytes = ReadWholeFile(file);
    // Flipping the lowest bit of one byte must be enough to make the old signature fail.
    bytes[50000] ^= 1;
    WriteWholeFile(file, bytes);
    EXPECT_EQ(VerifyFileSignature(file, signature, publicKey), SignatureCheck::Mismatch);

    // Empty input and text that is not DER are ordinary mismatches, not a separate error result.
    EXPECT_EQ(VerifyFileSignature(file, "", publicKey), SignatureCheck::Mismatch);
    EXPECT_EQ(VerifyFileSignature(file, "not DER at all", publicKey), SignatureCheck::Mismatch);
    // A path that does not exist gives Unreadable rather than Mismatch.
    EXPECT_EQ(VerifyFileSignature(folder.Path() + "/none", signature, publicKey),
              SignatureCheck::Unreadable);
}

// The usable update key is a P-256 public key. An empty key reports NoKey, while text that is
// present but unusable reports UnusableKey.
TEST_F(UpdateSignatureTest, OnlyAP256PublicKeyIsUsable) {
    EXPECT_TRUE(IsUsableUpdateKey(publicKey));
    const std::string signature = Signature(file, key);
    EXPECT_EQ(VerifyFileSignature(file, signature, ""), SignatureCheck::NoKey);
    // The private key file is no public key, and another curve is not the update key's curve.
    const std::string p384 = ReadWholeFile(PublicKeyOf(MakeKeyPair(folder.Path(), "secp384r1")));
    ASSERT_FALSE(p384.empty());
    // The private key file, a P-384 public key, a bare PEM header and half of the real key are
    // each rejected in the same way.
    for (const std::string& wrong : {ReadWholeFile(key), p384, std::string("-----BEGIN junk"),
                                     publicKey.substr(0, publicKey.size() / 2)}) {
        EXPECT_FALSE(IsUsableUpdateKey(wrong));
        EXPECT_EQ(VerifyFileSignature(file, signature, wrong), SignatureCheck::UnusableKey);
    }
}
