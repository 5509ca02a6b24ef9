#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <vector>

// What an export PNG is written for: to be small, or to be read back at once (its row filter is
// undone in half the time, for a file a few percent larger).
enum class ExportPng { Small, ReadBack };

// Write the image as PNG with the settings chosen for exports by measurement (bench/README.md;
// an alpha channel that is opaque everywhere is dropped first; the image's options change), or
// the pictures as one icon file, each exactly as given. False unless the whole file was written.
bool WriteExportPng(wxImage& image, const wxString& path, ExportPng use = ExportPng::Small);
bool WriteExportIcon(const std::vector<wxImage>& pictures, const wxString& path);
