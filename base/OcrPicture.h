#pragma once

#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/image.h>
#include <wx/string.h>

// What the offline engine is given: the picture in grey, enlarged while its text is likely to
// be screen-sized. Text of 13 pixels loses characters at its own size and reads whole at twice
// it; pictures past kOcrEnlargeLimit pixels on their longer side are kept as they are.
constexpr int kOcrEnlargeFactor = 2;
constexpr int kOcrEnlargeLimit = 2000;
wxImage PrepareForOcr(const wxImage& picture);

// The lines of the engine's UTF-8 text, without empty lines and trailing spaces.
std::vector<wxString> RecognisedLines(const std::string& utf8);
