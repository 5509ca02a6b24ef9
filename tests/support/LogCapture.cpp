/*
 * Becomes the active log target on construction, restores the previous one on destruction, and
 * stores every record with its level in arrival order.
 */
#include "tests/support/LogCapture.h"

LogCapture::LogCapture() : m_previous(wxLog::SetActiveTarget(this)) {}

LogCapture::~LogCapture() { wxLog::SetActiveTarget(m_previous); }

std::vector<wxString> LogCapture::Messages(wxLogLevel level) const {
    std::vector<wxString> messages;
    for (const Line& line : m_lines) {
        if (line.level == level) messages.push_back(line.text);
    }
    return messages;
}

wxString LogCapture::Text() const {
    wxString text;
    for (const Line& line : m_lines) text << line.text << "\n";
    return text;
}

void LogCapture::DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) {
    // Records are only stored; nothing is passed on to the previous target.
    m_lines.push_back({level, text});
}
