#pragma once

#include <functional>
#include <memory>

#include <wx/fileconf.h>
#include <wx/string.h>

// The per-user settings file. Every operation opens a fresh configuration object, so no object
// stays open, and a process-wide lock serialises them: the update worker and the GUI thread
// both write, and without the lock one thread's save could drop the other's change.
class SettingsStore {
public:
    explicit SettingsStore(const wxString& filePath);

    // The toolkit's per-user configuration file for an application name.
    static wxString DefaultFilePath(const wxString& appName);

    const wxString& FilePath() const { return m_path; }

    bool WriteIfAbsent(const wxString& key, long value);
    bool WriteIfAbsent(const wxString& key, const wxString& value);
    bool Write(const wxString& key, long value);
    bool Write(const wxString& key, const wxString& value);
    bool Delete(const wxString& key);
    // Removes every key and group.
    bool DeleteAll();
    bool Has(const wxString& key) const;
    long ReadLong(const wxString& key, long fallback) const;
    wxString ReadText(const wxString& key, const wxString& fallback = wxString()) const;

    // Several reads from one configuration object.
    void Read(const std::function<void(const wxFileConfig&)>& reader) const;
    // One read-modify-write; the change reports whether it wrote anything worth saving.
    bool Update(const std::function<bool(wxFileConfig&)>& change);

private:
    std::unique_ptr<wxFileConfig> Open() const;

    wxString m_path;
};
