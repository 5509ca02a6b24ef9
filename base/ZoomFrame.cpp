/*
 * Turns a zoom level and a pan into pictures for display. Wheel steps become zoom changes, and
 * NextZoom rounds and bounds them. FrameZoomedPicture and MagnifyTopLeft draw through
 * DrawMagnified, which maps each target pixel back to its nearest source pixel. Below zoom 1 the
 * picture is shrunk first and then drawn at zoom 1.
 */
#include "base/ZoomFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/NearestScale.h"

namespace {

wxImage ClearPicture(const wxSize& size) {
    wxImage picture(size.x, size.y, true);
    picture.SetAlpha();
    // The whole alpha block is zeroed, so any part of the frame the picture does not cover stays
    // transparent.
    std::memset(picture.GetAlpha(), 0, std::size_t(size.x) * std::size_t(size.y));
    return picture;
}

wxImage WithAlpha(const wxImage& picture) {
    if (picture.HasAlpha()) return picture;
    wxImage copy = picture.Copy();
    copy.InitAlpha();
    return copy;
}

// For each target position along one axis, the source position it shows, or -1.
std::vector<int> SourcePositions(int targetLength, int sourceLength, float zoom, int pan) {
    std::vector<int> positions(targetLength, -1);
    for (int target = 0; target < targetLength; ++target) {
        // Sampling is at pixel centres: at zoom 2 with pan 3, target 7 gives floor(3.75) − 3 = 0,
        // while target 0 gives −3 and stays −1.
        const int source = static_cast<int>(std::floor((target + 0.5f) / zoom)) - pan;
        if (source >= 0 && source < sourceLength) positions[target] = source;
    }
    return positions;
}

// target(X, Y) = source(X / zoom − pan x, Y / zoom − pan y), nearest pixel; the rest untouched.
void DrawMagnified(const wxImage& source, float zoom, const wxPoint& pan, wxImage& target) {
    const std::vector<int> columns =
        SourcePositions(target.GetWidth(), source.GetWidth(), zoom, pan.x);
    const std::vector<int> rows =
        SourcePositions(target.GetHeight(), source.GetHeight(), zoom, pan.y);
    const unsigned char* rgb = source.GetData();
    const unsigned char* alpha = source.GetAlpha();
    unsigned char* outRgb = target.GetData();
    unsigned char* outAlpha = target.GetAlpha();
    const std::size_t sourceWidth = source.GetWidth();
    const std::size_t targetWidth = target.GetWidth();
    for (std::size_t y = 0; y < rows.size(); ++y) {
        if (rows[y] < 0) continue;
        for (std::size_t x = 0; x < columns.size(); ++x) {
            if (columns[x] < 0) continue;
            const std::size_t from = std::size_t(rows[y]) * sourceWidth + std::size_t(columns[x]);
            const std::size_t to = y * targetWidth + x;
            std::memcpy(outRgb + to * 3, rgb + from * 3, 3);
            // A source without alpha counts as opaque; a target without alpha receives RGB only.
            if (outAlpha) outAlpha[to] = alpha ? alpha[from] : wxIMAGE_ALPHA_OPAQUE;
        }
    }
}

}  // namespace

float WheelZoomChange(int rotation, int delta, bool ctrl) {
    // A zero delta would divide by zero, so it means no change.
    if (delta == 0) return 0.0f;
    const float notches = float(rotation) / float(delta);
    // One notch of 120 over 120 changes the zoom by 0.1 with Ctrl held and by 0.01 without.
    return notches / (ctrl ? 10.0f : 100.0f);
}

float NextZoom(float zoom, float change) {
    // Rounding to hundredths keeps repeated steps exact: 1.0 plus 0.1 becomes 1.1.
    const float rounded = std::round((zoom + change) * 100.0f) / 100.0f;
    return std::max(rounded, kSmallestZoom);
}

int ZoomPercent(float zoom) {
    return static_cast<int>(std::lround(zoom * 100.0f));
}

wxImage FrameZoomedPicture(const wxImage& picture, float zoom, const wxPoint& pan,
                           const wxSize& frame) {
    if (!picture.IsOk() || frame.x < 1 || frame.y < 1) return wxImage();
    wxImage result = ClearPicture(frame);
    if (zoom >= 1.0f) {
        DrawMagnified(WithAlpha(picture), zoom, pan, result);
        return result;
    }
    // The size is truncated: 100 by 50 at 0.5 gives 50 by 25, and anything under one pixel leaves
    // the frame clear.
    const int width = static_cast<int>(picture.GetWidth() * zoom);
    const int height = static_cast<int>(picture.GetHeight() * zoom);
    if (width < 1 || height < 1) return result;
    const wxImage shrunk = WithAlpha(ScaleNearest(picture, width, height));
    DrawMagnified(shrunk, 1.0f, pan, result);
    return result;
}

wxImage MagnifyTopLeft(const wxImage& picture, float zoom, const wxSize& size) {
    if (!picture.IsOk() || size.x < 1 || size.y < 1) return wxImage();
    wxImage result(size.x, size.y, true);
    // A zoom below 1 is drawn as 1; the result has no alpha, so pixels the picture does not cover
    // stay black.
    DrawMagnified(picture, std::max(zoom, 1.0f), wxPoint(0, 0), result);
    return result;
}
