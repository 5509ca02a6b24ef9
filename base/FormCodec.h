#pragma once

#include <string>

#include <wx/string.h>

// The program's own form encoding (application/x-www-form-urlencoded style), shared by the text
// scrambler, the web reply parser and the OCR client.
std::string FormEncode(const std::string& bytes);
std::string FormDecode(const std::string& text);

// A reversible disguise of a text, not a cipher: form-encode its UTF-8 bytes, then shift every
// byte. Text that is not made of Unicode characters, and scrambled text that does not come back
// as well-formed UTF-8, give an empty text.
wxString ScrambleText(const wxString& text);
wxString UnscrambleText(const wxString& text);
