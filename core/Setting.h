#pragma once

#include <mutex>
#include <vector>

#include <wx/string.h>

#include "base/SelectionRect.h"
#include "core/SettingsStore.h"

// One stored setting: its key, its value when the store lacks it, and the value the program
// runs with. Read gives the value in memory without touching the file; Write stores it and
// keeps it together. The value is guarded, so the update worker may read while the GUI writes.
template <typename T>
class Setting {
public:
    Setting(SettingsStore& store, const char* key, T fallback)
        : m_store(store), m_key(key), m_fallback(fallback), m_value(fallback) {}
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    const wxString& Key() const { return m_key; }

    T Read() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_value;
    }

    // Stores and keeps the value. The kept value changes even when the store fails, so the
    // program works as the user chose for the rest of the run; the result tells the caller to
    // say that it will not last.
    bool Write(const T& value) {
        Set(value);
        return m_store.Write(Entries(value));
    }

    // Changes only the value in memory, for a choice that is not meant to outlast the run.
    void Set(const T& value) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_value = value;
    }

    // The store's entries for a value, for writing several settings in one save.
    std::vector<StoreEntry> Entries(const T& value) const;

    // The stored value, or the fallback when there is none.
    void Load(const wxFileConfig& config) { Set(ReadFrom(config)); }

private:
    T ReadFrom(const wxFileConfig& config) const;

    SettingsStore& m_store;
    const wxString m_key;
    const T m_fallback;
    mutable std::mutex m_mutex;
    T m_value;
};

// Switches are stored as 0 or 1; any other number counts as on.
using BoolSetting = Setting<bool>;
using IntSetting = Setting<long>;
using TextSetting = Setting<wxString>;
// A rectangle is stored as four numbers: the key followed by "X", "Y", "Width", "Height".
using RectSetting = Setting<SelectionRect>;

template <> std::vector<StoreEntry> Setting<bool>::Entries(const bool& value) const;
template <> bool Setting<bool>::ReadFrom(const wxFileConfig& config) const;
template <> std::vector<StoreEntry> Setting<long>::Entries(const long& value) const;
template <> long Setting<long>::ReadFrom(const wxFileConfig& config) const;
template <> std::vector<StoreEntry> Setting<wxString>::Entries(const wxString& value) const;
template <> wxString Setting<wxString>::ReadFrom(const wxFileConfig& config) const;
template <>
std::vector<StoreEntry> Setting<SelectionRect>::Entries(const SelectionRect& value) const;
template <> SelectionRect Setting<SelectionRect>::ReadFrom(const wxFileConfig& config) const;
