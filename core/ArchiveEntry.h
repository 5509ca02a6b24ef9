#pragma once

#include <wx/stream.h>
#include <wx/string.h>

#include <functional>

// How reading one entry out of a ZIP archive went.
enum class ArchiveEntryResult {
    Extracted,
    NoEntry,      // no file of that name at the archive's root
    TooLarge,     // the entry claims, or turns out, to be larger than the limit
    Damaged,      // the archive or the entry's data is cut or corrupt (CRC, lengths)
    WriteFailed,  // the output could not be written
    Stopped,      // the caller asked to stop
};

// Copies the file entry `name` at the root of the archive to `out`, at most maxBytes of it,
// with the toolkit's ZIP reader. Everything the archive says is checked: a size above the limit
// is refused before a byte is read, and an entry that yields more than it claims, or than the
// limit, is refused while it is read. `stop`, when given, is asked between blocks.
ArchiveEntryResult ReadArchiveEntry(wxInputStream& archive, const wxString& name,
                                    wxOutputStream& out, wxFileOffset maxBytes,
                                    const std::function<bool()>& stop = {});

// The same from a ZIP file to a file: written under `target` + ".part" and renamed to `target`
// only when complete, so a cut or refused entry never lies under the final name.
ArchiveEntryResult ExtractArchiveEntry(const wxString& archivePath, const wxString& name,
                                       const wxString& target, wxFileOffset maxBytes,
                                       const std::function<bool()>& stop = {});

// Words for the log.
const char* DescribeArchiveEntryResult(ArchiveEntryResult result);
