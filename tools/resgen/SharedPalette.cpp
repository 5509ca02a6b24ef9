/*
 * Gives a set of frames one common palette of at most 256 colours. Apply stacks every frame into
 * one tall image and quantises it once. It then maps each frame's pixels in place to their nearest
 * palette entry and attaches the palette. Frames must all match the first in size.
 */
#include "SharedPalette.h"

#include <wx/palette.h>
#include <wx/quantize.h>

#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>

namespace {

// Compares squared RGB distance, and on a tie the first entry wins. A palette with no colours
// returns 0.
int Nearest(const wxPalette& palette, unsigned char r, unsigned char g, unsigned char b) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.GetColoursCount(); ++i) {
        unsigned char pr = 0, pg = 0, pb = 0;
        palette.GetRGB(i, &pr, &pg, &pb);
        const int dr = r - pr, dg = g - pg, db = b - pb;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

bool SharedPalette::Apply(std::vector<wxImage>& frames) {
    if (frames.empty()) return false;
    // Quantising all frames as one tall picture gives a palette that suits every frame.
    wxImage reduced;
    wxPalette* found = nullptr;
    // The call must succeed and also hand back a palette before any frame is changed.
    if (!wxQuantize::Quantize(Stacked(frames), reduced, &found, 256, nullptr,
                              wxQUANTIZE_FILL_DESTINATION_IMAGE) ||
        found == nullptr) {
        return false;
    }
    // Takes ownership of the palette the quantiser allocated, so it is freed on every path out.
    const std::unique_ptr<wxPalette> palette(found);
    for (wxImage& frame : frames) {
        MapToPalette(frame, *palette);
        frame.SetPalette(*palette);
    }
    return true;
}

wxImage SharedPalette::Stacked(const std::vector<wxImage>& frames) {
    const int width = frames.front().GetWidth(), height = frames.front().GetHeight();
    // For two 100 x 50 frames the stack is 100 x 100 and each frame fills 15000 bytes.
    wxImage stack(width, height * static_cast<int>(frames.size()), false);
    // Only the three RGB bytes per pixel are copied; alpha takes no part in the palette.
    const std::size_t frameBytes = std::size_t(width) * height * 3;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        std::memcpy(stack.GetData() + i * frameBytes, frames[i].GetData(), frameBytes);
    }
    return stack;
}

void SharedPalette::MapToPalette(wxImage& frame, const wxPalette& palette) {
    // The cache is per frame, so each distinct colour is searched once. The key packs RGB into 24
    // bits: (1, 2, 3) becomes 66051.
    std::unordered_map<unsigned long, int> cache;
    unsigned char* data = frame.GetData();
    const std::size_t pixels = std::size_t(frame.GetWidth()) * frame.GetHeight();
    for (std::size_t i = 0; i < pixels; ++i) {
        unsigned char* p = data + 3 * i;
        const unsigned long key = static_cast<unsigned long>(p[0]) << 16 | p[1] << 8 | p[2];
        auto entry = cache.find(key);
        if (entry == cache.end()) {
            entry = cache.emplace(key, Nearest(palette, p[0], p[1], p[2])).first;
        }
        // Writes the palette colour back over the pixel itself.
        palette.GetRGB(entry->second, &p[0], &p[1], &p[2]);
    }
}
