/*
 * Builds one OCR log record as wxString text and returns its UTF-8 bytes.
 */
#include "base/OcrLogRecord.h"

wxString JoinRecognisedLines(const std::vector<wxString>& lines) {
    wxString text;
    for (const wxString& line : lines) text << line << '\n';
    return text;
}

std::string OcrLogRecord(const wxDateTime& when, const wxString& imageName,
                         const std::vector<wxString>& lines) {
    wxString record;
    // Each joined line ends in \n, so this last \n yields the empty line after them.
    record << when.Format("%Y-%m-%d %H:%M:%S") << '\n'
           << imageName << '\n'
           << wxString('#', 30) << '\n'
           << JoinRecognisedLines(lines) << '\n';
    const wxScopedCharBuffer utf8 = record.utf8_str();
    return std::string(utf8.data(), utf8.length());
}
