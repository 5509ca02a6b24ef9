#pragma once

#include <set>

#include <wx/string.h>

class SettingsStore;

// Every top-level key the store holds.
std::set<wxString> StoredKeys(const SettingsStore& store);
