#pragma once

#include <wx/string.h>

// Makes sure base/relative exists, creating the base and every missing level. The relative
// path may end with one "/"; an empty level ("a//b", "/a") fails.
bool EnsureFolderBelow(const wxString& base, const wxString& relative);
