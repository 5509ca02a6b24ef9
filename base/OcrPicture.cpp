/*
 * Prepares pictures for the offline engine and splits its output into lines; the two functions
 * share no state.
 */
#include "base/OcrPicture.h"

#include <algorithm>

#include "base/Utf8Text.h"

wxImage PrepareForOcr(const wxImage& picture) {
    if (!picture.IsOk()) return wxImage();
    wxImage grey = picture.ConvertToGreyscale();
    // Transparent pixels count as white paper, not as whatever colour they hide.
    if (grey.HasAlpha()) {
        const unsigned char* alpha = grey.GetAlpha();
        unsigned char* rgb = grey.GetData();
        const std::size_t count = std::size_t(grey.GetWidth()) * grey.GetHeight();
        for (std::size_t i = 0; i < count; ++i) {
            for (int c = 0; c < 3; ++c) {
                rgb[3 * i + c] = static_cast<unsigned char>(
                    (rgb[3 * i + c] * alpha[i] + 255 * (255 - alpha[i])) / 255);
            }
        }
        grey.ClearAlpha();
    }
    if (std::max(grey.GetWidth(), grey.GetHeight()) > kOcrEnlargeLimit) return grey;
    // Bicubic doubling, so 1500 x 800 becomes 3000 x 1600; a 2000-pixel side is still enlarged,
    // but 2001 is not.
    return grey.Scale(grey.GetWidth() * kOcrEnlargeFactor, grey.GetHeight() * kOcrEnlargeFactor,
                      wxIMAGE_QUALITY_BICUBIC);
}

std::vector<wxString> RecognisedLines(const std::string& utf8) {
    wxString text;
    DecodeUtf8(utf8, text);
    std::vector<wxString> lines;
    for (wxString line : wxSplit(text, '\n', '\0')) {
        line.Trim(true);
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}
