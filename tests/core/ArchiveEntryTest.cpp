/*
 * Tests the extraction of one root-level entry from a zip archive under a byte limit. Read feeds
 * an in-memory archive to ReadArchiveEntry and keeps whatever reached the output stream, so a
 * refused archive can also be checked for never having written more than the limit. The first test
 * runs the stream reader against well-formed, misnamed, oversized, lying, cut and corrupted
 * archives. The second runs the file-level ExtractArchiveEntry and checks that the target appears
 * only from a complete extraction, with no ".part" file left behind.
 */
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "core/ArchiveEntry.h"
#include "tests/support/TestFolders.h"
#include "tests/support/UpdateFixtures.h"

namespace {

constexpr wxFileOffset kLimit = 1000;

// Some bytes that deflate well, so an archive can hold far more than it weighs.
std::string Program(std::size_t size) {
    std::string bytes(size, 'p');
    // Only every seventh byte varies: positions 0, 7, 14 hold 0, 7, 14, wrapping modulo 251, so
    // the content is not one repeated byte yet still compresses.
    for (std::size_t i = 0; i < size; i += 7) bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

struct Outcome {
    ArchiveEntryResult result;
    std::string bytes;
};

Outcome Read(const std::string& zip, const std::function<bool()>& stop = {}) {
    wxLogNull quiet;  // the toolkit's reader logs what it finds wrong; the result says it
    wxMemoryInputStream in(zip.data(), zip.size());
    wxMemoryOutputStream out;
    // An empty stop function is passed on as is; the last case passes one that always returns
    // true.
    const ArchiveEntryResult result = ReadArchiveEntry(in, "Pictaro", out, kLimit, stop);
    // The output is copied out even after a refusal, so the test can bound how much was written.
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return {result, bytes};
}

}  // namespace

TEST(ArchiveEntryTest, TakesOnlyTheRootEntryWithinTheLimitAndRefusesDamage) {
    // Exactly kLimit bytes, so the limit itself must be accepted.
    const std::string program = Program(kLimit);
    const std::string good = MakeZip({{"readme.txt", "hello"}, {"Pictaro", program}});
    EXPECT_EQ(Read(good).result, ArchiveEntryResult::Extracted);
    EXPECT_EQ(Read(good).bytes, program);

    // The entry's CRC, in both headers, no longer matches its data.
    std::string corrupt = MakeZip({{"Pictaro", program}});
    // In the zip format the CRC-32 sits at offset 14 of the local header and at offset 16 of the
    // central directory header found by its signature; flipping both keeps the headers agreeing
    // with each other but not with the data.
    corrupt[14] ^= 0x55;  // the local header starts the archive
    corrupt[corrupt.find(std::string("PK\x01\x02", 4)) + 16] ^= 0x55;

    struct Case {
        const char* what;
        std::string zip;
        ArchiveEntryResult expected;
    };
    const Case cases[] = {
        {"no entry", MakeZip({{"Pictaro.exe", program}}), ArchiveEntryResult::NoEntry},
        {"only in a folder", MakeZip({{"dir/Pictaro", program}}), ArchiveEntryResult::NoEntry},
        {"a folder of that name", MakeZip({{"Pictaro/", ""}}), ArchiveEntryResult::NoEntry},
        {"larger than the limit", MakeZip({{"Pictaro", Program(kLimit + 1)}}),
         ArchiveEntryResult::TooLarge},
        {"claims more than the limit", ZipClaimingSize("Pictaro", "tiny", 300u << 20),
         ArchiveEntryResult::TooLarge},
        {"yields more than it claims", ZipClaimingSize("Pictaro", Program(600), 10),
         ArchiveEntryResult::Damaged},
        {"truncated", good.substr(0, good.size() / 2), ArchiveEntryResult::Damaged},
        {"corrupt data", corrupt, ArchiveEntryResult::Damaged},
        {"not an archive", "plain text", ArchiveEntryResult::Damaged},
        {"empty", "", ArchiveEntryResult::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = Read(c.zip);
        EXPECT_EQ(DescribeArchiveEntryResult(outcome.result),
                  std::string(DescribeArchiveEntryResult(c.expected)));
        // Holds for every refusal as well: nothing beyond the limit reaches the output.
        EXPECT_LE(outcome.bytes.size(), static_cast<std::size_t>(kLimit));
    }
    // A stop function that is already true makes the reader end with Stopped instead of
    // extracting.
    EXPECT_EQ(Read(good, [] { return true; }).result, ArchiveEntryResult::Stopped);
}

TEST(ArchiveEntryTest, AFileAppearsUnderItsNameOnlyWhenComplete) {
    ScopedTempDir folder;
    const std::string archive = folder.Path() + "/Pictaro.zip";
    const std::string target = folder.Path() + "/Pictaro";
    wxLogNull quiet;

    // One byte over the limit.
    WriteWholeFile(archive, MakeZip({{"Pictaro", Program(kLimit + 1)}}));
    EXPECT_EQ(ExtractArchiveEntry(archive, "Pictaro", target, kLimit),
              ArchiveEntryResult::TooLarge);
    EXPECT_FALSE(wxFileExists(target));
    // A refusal leaves neither the target nor its temporary part file.
    EXPECT_FALSE(wxFileExists(target + ".part"));

    WriteWholeFile(archive, MakeZip({{"Pictaro", "new build"}}));
    EXPECT_EQ(ExtractArchiveEntry(archive, "Pictaro", target, kLimit),
              ArchiveEntryResult::Extracted);
    EXPECT_EQ(ReadWholeFile(target), "new build");
    EXPECT_FALSE(wxFileExists(target + ".part"));

    // A later refusal leaves the earlier file as it was.
    const std::string cut = MakeZip({{"Pictaro", Program(kLimit)}});
    // Dropping the last 30 bytes cuts the archive's end; only some refusal is required here,
    // whichever result it is.
    WriteWholeFile(archive, cut.substr(0, cut.size() - 30));
    EXPECT_NE(ExtractArchiveEntry(archive, "Pictaro", target, kLimit),
              ArchiveEntryResult::Extracted);
    EXPECT_EQ(ReadWholeFile(target), "new build");
    EXPECT_FALSE(wxFileExists(target + ".part"));
}
