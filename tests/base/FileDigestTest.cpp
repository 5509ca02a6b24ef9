/*
 * Writes each content in turn to one temporary file and compares FileDigest with the well-known
 * lower-case MD5 hex digests. A file that cannot be read gives an empty string.
 */
#include <gtest/gtest.h>

#include "base/FileDigest.h"
#include "tests/support/TestFolders.h"

TEST(FileDigest, MatchesKnownMd5Digests) {
    ScopedTempDir dir;
    struct Case {
        std::string content;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        // Longer than one read buffer, so the streaming path is exercised.
        {std::string(100000, 'a'), "1af6d6f2f682f76f80e606aeaaee1680"},
    };
    const std::string path = dir.Path() + "/file.bin";
    for (const Case& c : cases) {
        WriteWholeFile(path, c.content);
        // The size labels a failure, since printing the 100000-byte content would flood the
        // output.
        EXPECT_EQ(FileDigest(path), c.digest) << c.content.size();
    }
}

TEST(FileDigest, MissingFileGivesNothing) {
    EXPECT_TRUE(FileDigest("/nonexistent/file").empty());
}
