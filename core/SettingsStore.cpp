/*
 * Every operation reopens the file through Open, so no configuration object stays alive between
 * calls. Changes go through Update, which holds one process-wide mutex across opening, changing
 * and flushing, so read-modify-write cycles of different threads cannot interleave. Reads hold the
 * mutex only while opening, then run their reader on the private copy. WriteEntry stores each
 * StoredValue as a number or a text by its alternative.
 */
#include "core/SettingsStore.h"

#include <mutex>

#include <wx/stdpaths.h>

namespace {

// A function-local static created on first use and shared by every SettingsStore in the process,
// even ones on different paths.
std::mutex& StoreMutex() {
    static std::mutex mutex;
    return mutex;
}

// A name counts as present whether it is a plain entry or a group.
bool ExistsIn(const wxFileConfig& config, const wxString& key) {
    return config.HasEntry(key) || config.HasGroup(key);
}

// Chooses the Write overload by the variant's alternative; a text is taken only when the value
// holds no number.
bool WriteEntry(wxFileConfig& config, const wxString& key, const StoredValue& value) {
    if (const long* number = std::get_if<long>(&value)) return config.Write(key, *number);
    return config.Write(key, std::get<wxString>(value));
}

}  // namespace

SettingsStore::SettingsStore(const wxString& filePath) : m_path(filePath) {}

wxString SettingsStore::DefaultFilePath(const wxString& appName) {
    return wxFileConfig::GetLocalFileName(appName);
}

std::unique_ptr<wxFileConfig> SettingsStore::Open() const {
    // Empty application and vendor names with an explicit local path: only the file at m_path is
    // used.
    auto config = std::make_unique<wxFileConfig>(wxString(), wxString(), m_path, wxString(),
                                                 wxCONFIG_USE_LOCAL_FILE);
    // Stored names and e-mails are plain data, never templates.
    config->SetExpandEnvVars(false);
    return config;
}

void SettingsStore::Read(const std::function<void(const wxFileConfig&)>& reader) const {
    std::unique_ptr<wxFileConfig> config;
    {
        std::lock_guard<std::mutex> lock(StoreMutex());
        config = Open();
    }
    // The reader sees the file as it was when opened and may call the store again without
    // deadlock, since the lock is already let go.
    reader(*config);
}

bool SettingsStore::Update(const std::function<bool(wxFileConfig&)>& change) {
    std::lock_guard<std::mutex> lock(StoreMutex());
    std::unique_ptr<wxFileConfig> config = Open();
    // When the change reports nothing to save, no flush happens and any edits to this copy are
    // dropped.
    if (!change(*config)) return false;
    // Flush writes a temporary file and renames it over the old one.
    return config->Flush();
}

bool SettingsStore::WriteIfAbsent(const wxString& key, const StoredValue& value) {
    // False both when the name exists and when the write or the save fails.
    return Update([&](wxFileConfig& c) { return !ExistsIn(c, key) && WriteEntry(c, key, value); });
}

bool SettingsStore::WriteIfAbsent(const std::vector<StoreEntry>& entries) {
    // `written` turns false on any failed write; `anyMissing` decides whether Update saves at all.
    // All keys present: Update returns false, yet the result is true. Two missing with one failed
    // write: the other is still saved and the result is false.
    bool written = true;
    bool anyMissing = false;
    const bool saved = Update([&](wxFileConfig& c) {
        for (const StoreEntry& entry : entries) {
            if (ExistsIn(c, entry.key)) continue;
            anyMissing = true;
            // The call comes before `&& written`, so each missing entry is still attempted after a
            // failure.
            written = WriteEntry(c, entry.key, entry.value) && written;
        }
        return anyMissing;
    });
    return !anyMissing || (saved && written);
}

bool SettingsStore::Write(const wxString& key, const StoredValue& value) {
    return Update([&](wxFileConfig& c) { return WriteEntry(c, key, value); });
}

bool SettingsStore::Write(const std::vector<StoreEntry>& entries) {
    return Update([&](wxFileConfig& c) {
        bool all = true;
        // Each entry is attempted even after a failure, but one failure makes the change return
        // false, so none of the batch is saved.
        for (const StoreEntry& entry : entries) all = WriteEntry(c, entry.key, entry.value) && all;
        return all;
    });
}

bool SettingsStore::Delete(const wxString& key) {
    // The false argument keeps a group that the deletion empties; a missing key returns false, so
    // nothing is saved.
    return Update([&](wxFileConfig& c) { return c.DeleteEntry(key, false); });
}

bool SettingsStore::DeleteAll() {
    return Update([](wxFileConfig& c) {
        wxString name;
        long cookie = 0;
        wxArrayString entries;
        wxArrayString groups;
        // Names are collected first and deleted afterwards, so the enumeration never walks over
        // entries being removed; the Group walk restarts the cookie.
        for (bool more = c.GetFirstEntry(name, cookie); more; more = c.GetNextEntry(name, cookie)) {
            entries.push_back(name);
        }
        for (bool more = c.GetFirstGroup(name, cookie); more; more = c.GetNextGroup(name, cookie)) {
            groups.push_back(name);
        }
        for (const wxString& entry : entries) c.DeleteEntry(entry, false);
        for (const wxString& group : groups) c.DeleteGroup(group);
        // Always true, so the file is flushed even when it had nothing in it; the result is
        // Flush's.
        return true;
    });
}

// Each single read opens the file anew; several values are cheaper through one Read.
bool SettingsStore::Has(const wxString& key) const {
    bool found = false;
    Read([&](const wxFileConfig& c) { found = ExistsIn(c, key); });
    return found;
}

long SettingsStore::ReadLong(const wxString& key, long fallback) const {
    long value = fallback;
    Read([&](const wxFileConfig& c) { value = c.ReadLong(key, fallback); });
    return value;
}

wxString SettingsStore::ReadText(const wxString& key, const wxString& fallback) const {
    wxString value = fallback;
    Read([&](const wxFileConfig& c) { value = c.Read(key, fallback); });
    return value;
}
