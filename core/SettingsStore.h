#pragma once

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include <wx/fileconf.h>
#include <wx/string.h>

// A value as the store keeps it: a number or a text.
using StoredValue = std::variant<long, wxString>;

struct StoreEntry {
    wxString key;
    StoredValue value;
};

// The per-user settings file. Every operation opens a fresh configuration object, so no object
// stays open, and a process-wide lock serialises the changes: the update worker and the GUI
// thread both write, and without the lock one thread's save could drop the other's change.
class SettingsStore {
public:
    explicit SettingsStore(const wxString& filePath);

    // The toolkit's per-user configuration file for an application name.
    static wxString DefaultFilePath(const wxString& appName);

    const wxString& FilePath() const { return m_path; }

    // Whether the value was written: false when the key (or a group of that name) exists.
    bool WriteIfAbsent(const wxString& key, const StoredValue& value);
    // The entries the store lacks, in one save; false only when that save failed.
    bool WriteIfAbsent(const std::vector<StoreEntry>& entries);
    bool Write(const wxString& key, const StoredValue& value);
    // Every entry in one save.
    bool Write(const std::vector<StoreEntry>& entries);
    bool Delete(const wxString& key);
    // Removes every key and group.
    bool DeleteAll();
    bool Has(const wxString& key) const;
    long ReadLong(const wxString& key, long fallback) const;
    wxString ReadText(const wxString& key, const wxString& fallback = wxString()) const;

    // Several reads from one copy of the file. The reader runs after the store's lock is let
    // go, so it may use the store again.
    void Read(const std::function<void(const wxFileConfig&)>& reader) const;

private:
    std::unique_ptr<wxFileConfig> Open() const;
    // One read-modify-write under the lock; the change says whether there is anything to save.
    // Only the store's own changes run here: they never call back into the store.
    bool Update(const std::function<bool(wxFileConfig&)>& change);

    wxString m_path;
};
