#pragma once

#include <vector>

#include <wx/log.h>

// Collects what is logged while it lives: it is the active log target for that time. Messages
// logged on other threads arrive when the main thread flushes the log (wxLog::FlushActive).
class LogCapture : public wxLog {
public:
    struct Line {
        wxLogLevel level;
        wxString text;
    };

    LogCapture();
    ~LogCapture() override;

    const std::vector<Line>& Lines() const { return m_lines; }
    // The messages logged at one level, in order.
    std::vector<wxString> Messages(wxLogLevel level) const;
    // Every message, one per line.
    wxString Text() const;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override;

private:
    wxLog* m_previous;
    std::vector<Line> m_lines;
};
