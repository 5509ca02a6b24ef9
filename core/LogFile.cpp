#include "core/LogFile.h"

#include <cerrno>
#include <cstring>

#include <wx/log.h>

bool LogFile::Open(const wxString& path) {
    Close();
    m_file = std::fopen(path.fn_str(), "w+");
    const int error = errno;
    // With no file the target writes to standard error instead.
    m_target = new wxLogStderr(m_file);
    delete wxLog::SetActiveTarget(m_target);
    if (!m_file) wxLogWarning("Cannot open the log file %s: %s", path, std::strerror(error));
    return m_file != nullptr;
}

void LogFile::Close() {
    // The toolkit deletes whatever target is active when it shuts down before us; ours is
    // ours to delete only while it is still the active one.
    wxLog* active = wxLog::SetActiveTarget(nullptr);
    if (active == m_target) {
        delete m_target;
    } else {
        wxLog::SetActiveTarget(active);
    }
    m_target = nullptr;
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
}
