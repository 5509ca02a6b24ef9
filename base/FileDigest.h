#pragma once

#include <wx/string.h>

// MD5 of the whole file as 32 lowercase hex digits; empty when the file cannot be read.
wxString FileDigest(const wxString& path);
