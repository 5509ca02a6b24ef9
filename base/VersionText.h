#pragma once

#include <array>

#include <wx/string.h>

// The running program's version, four dot-separated numbers.
extern const char kPictaroVersion[];

using VersionNumbers = std::array<int, 4>;

// Reads up to four numbers of ASCII digits separated by points; parts the text lacks stay 0.
// A number beyond the range of int makes the whole text no version (all 0).
VersionNumbers ParseVersion(const wxString& text);

// Negative, zero or positive as a is older than, equal to or newer than b.
int CompareVersions(const VersionNumbers& a, const VersionNumbers& b);
