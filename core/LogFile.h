#pragma once

#include <cstdio>

#include <wx/string.h>

class wxLog;

// The per-run log file: rewritten at every start, the target of every log message while open.
class LogFile {
public:
    LogFile() = default;
    ~LogFile() { Close(); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Without the file the log goes to standard error, which then says why.
    bool Open(const wxString& path);
    void Close();

private:
    FILE* m_file = nullptr;
    wxLog* m_target = nullptr;
};
