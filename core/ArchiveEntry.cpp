/*
 * Extracts one named file from a ZIP archive, limiting its size and checking its integrity.
 * ReadArchiveEntry walks the entries until one matches and hands the stream to CopyEntry.
 * CopyEntry copies in fixed blocks, checking the stop callback and the limit. ExtractArchiveEntry
 * adds file streams and a ".part" file that is renamed only on success.
 */
#include "core/ArchiveEntry.h"

#include <wx/filefn.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>

namespace {

// The size of each read; the buffer lives on CopyEntry's stack.
constexpr std::size_t kBlockBytes = 64 * 1024;

bool IsWanted(const wxZipEntry& entry, const wxString& name) {
    // The full internal name is compared, so "sub/name" does not match "name".
    return !entry.IsDir() && entry.GetInternalName() == name;
}

ArchiveEntryResult CopyEntry(wxZipInputStream& zip, const wxZipEntry& entry, wxOutputStream& out,
                             wxFileOffset maxBytes, const std::function<bool()>& stop) {
    const wxFileOffset claimed = entry.GetSize();
    // A negative claim passes this check; the running count below still enforces the limit.
    if (claimed > maxBytes) return ArchiveEntryResult::TooLarge;
    char buffer[kBlockBytes];
    wxFileOffset copied = 0;
    while (zip.CanRead()) {
        if (stop && stop()) return ArchiveEntryResult::Stopped;
        zip.Read(buffer, sizeof buffer);
        const std::size_t got = zip.LastRead();
        copied += static_cast<wxFileOffset>(got);
        // The limit is checked before writing, so no more than maxBytes reach out. With maxBytes
        // 100000, a second full block brings copied to 131072 and is refused unwritten.
        if (copied > maxBytes) return ArchiveEntryResult::TooLarge;
        if (got > 0 && !out.WriteAll(buffer, got)) return ArchiveEntryResult::WriteFailed;
        // A zero-byte read ends the loop even while CanRead still says true.
        if (got == 0) break;
    }
    // The reader checks the CRC and the lengths at the entry's end and reports a mismatch as a
    // read error.
    const wxStreamError error = zip.GetLastError();
    if (error != wxSTREAM_NO_ERROR && error != wxSTREAM_EOF) return ArchiveEntryResult::Damaged;
    // An entry whose header gives no size skips this comparison.
    if (claimed >= 0 && copied != claimed) return ArchiveEntryResult::Damaged;
    return ArchiveEntryResult::Extracted;
}

}  // namespace

ArchiveEntryResult ReadArchiveEntry(wxInputStream& archive, const wxString& name,
                                    wxOutputStream& out, wxFileOffset maxBytes,
                                    const std::function<bool()>& stop) {
    wxZipInputStream zip(archive);
    if (!zip.IsOk()) return ArchiveEntryResult::Damaged;
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry;
         entry.reset(zip.GetNextEntry())) {
        if (stop && stop()) return ArchiveEntryResult::Stopped;
        if (IsWanted(*entry, name)) return CopyEntry(zip, *entry, out, maxBytes, stop);
    }
    // Running out of entries ends with EOF, meaning the name was absent; any other error means the
    // archive could not be read.
    const wxStreamError error = zip.GetLastError();
    return error == wxSTREAM_NO_ERROR || error == wxSTREAM_EOF ? ArchiveEntryResult::NoEntry
                                                               : ArchiveEntryResult::Damaged;
}

ArchiveEntryResult ExtractArchiveEntry(const wxString& archivePath, const wxString& name,
                                       const wxString& target, wxFileOffset maxBytes,
                                       const std::function<bool()>& stop) {
    wxFFileInputStream archive(archivePath);
    if (!archive.IsOk()) return ArchiveEntryResult::Damaged;
    const wxString part = target + ".part";
    ArchiveEntryResult result = ArchiveEntryResult::WriteFailed;
    {
        wxFFileOutputStream out(part);
        if (out.IsOk()) {
            result = ReadArchiveEntry(archive, name, out, maxBytes, stop);
            // A failed close turns a successful copy into WriteFailed; other results keep their
            // own cause.
            if (!out.Close() && result == ArchiveEntryResult::Extracted) {
                result = ArchiveEntryResult::WriteFailed;
            }
        }
    }
    if (result == ArchiveEntryResult::Extracted && !wxRenameFile(part, target, true)) {
        result = ArchiveEntryResult::WriteFailed;
    }
    // Removes the partial file on every failure, including a refused or stopped copy.
    if (result != ArchiveEntryResult::Extracted && wxFileExists(part)) wxRemoveFile(part);
    return result;
}

const char* DescribeArchiveEntryResult(ArchiveEntryResult result) {
    switch (result) {
        case ArchiveEntryResult::Extracted:
            return "extracted";
        case ArchiveEntryResult::NoEntry:
            return "the archive holds no such file";
        case ArchiveEntryResult::TooLarge:
            return "the file is larger than the limit";
        case ArchiveEntryResult::Damaged:
            return "the archive is cut or damaged";
        case ArchiveEntryResult::WriteFailed:
            return "the file could not be written";
        case ArchiveEntryResult::Stopped:
            return "stopped";
    }
    return "";
}
