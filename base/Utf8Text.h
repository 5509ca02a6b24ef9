#pragma once

#include <wx/string.h>

#include <string>

// UTF-8 handled byte by byte, without the toolkit's converters, which let code points above
// U+10FFFF through one way and assert on them the other.

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. NUL is allowed.
bool IsValidUtf8(const std::string& bytes);

// The text's UTF-8 bytes, NULs included; false when it holds something that is not a Unicode
// character (a surrogate, a value above U+10FFFF).
bool EncodeUtf8(const wxString& text, std::string& bytes);

// The text of well-formed UTF-8 bytes; false (and an empty text) for anything else.
bool DecodeUtf8(const std::string& bytes, wxString& text);
