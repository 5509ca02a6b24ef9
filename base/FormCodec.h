#pragma once

#include <string>

#include <wx/string.h>

// The program's own form encoding (application/x-www-form-urlencoded style), shared by the text
// scrambler, the web reply parser and the OCR client.
std::string FormEncode(const std::string& bytes);
std::string FormDecode(const std::string& text);

// A reversible disguise of a text, not a cipher: form-encode, then shift every byte.
wxString ScrambleText(const wxString& text);
wxString UnscrambleText(const wxString& text);
