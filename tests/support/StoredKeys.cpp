/*
 * Collects the names of the entries at the store's current path through its read callback; groups
 * are not listed.
 */
#include "tests/support/StoredKeys.h"

#include "core/SettingsStore.h"

std::set<wxString> StoredKeys(const SettingsStore& store) {
    std::set<wxString> keys;
    store.Read([&](const wxFileConfig& c) {
        wxString key;
        long cookie = 0;
        for (bool more = c.GetFirstEntry(key, cookie); more; more = c.GetNextEntry(key, cookie)) {
            keys.insert(key);
        }
    });
    return keys;
}
