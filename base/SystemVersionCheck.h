#pragma once

#include <wx/platinfo.h>

// The oldest system the program was tested on is Windows 10, build 18363. Other systems have no
// such bound, so they are never warned about.
constexpr int kTestedWindowsMajor = 10;
constexpr int kTestedWindowsBuild = 18363;

// Whether the about dialog warns that the running system may be too old.
bool WarnsOfOldSystem(wxOperatingSystemId os, int major, int build);
