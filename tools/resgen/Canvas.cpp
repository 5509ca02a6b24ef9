/*
 * Paints shapes into a premultiplied RGBA buffer of doubles by supersampling. Fill asks
 * PixelBounds for the pixels a shape can touch, Coverage counts how many of 64 sample points fall
 * inside both the shape and the clip, and Blend composites the paint's colour over the pixel in
 * that proportion. A transform and a clip set beforehand apply to every later Fill until reset,
 * while Stamp writes exact pixels and ignores both. ToImage divides the premultiplied values back
 * out into an 8-bit wxImage.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// 8 x 8 samples per pixel give 65 coverage levels: smooth edges even on the 256-pixel icon.
constexpr int kSamples = 8;

// Clamping before scaling keeps values above full intensity from wrapping the byte; 0.5 becomes
// lround(127.5) = 128.
unsigned char ToByte(double value) {
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

}  // namespace

// Sizes are stored in pixels, so a 16 x 16 unit canvas at density 2 holds 32 x 32 zeroed pixels,
// which are transparent in premultiplied form.
Canvas::Canvas(int width, int height, int density)
    : m_width(width * density),
      m_height(height * density),
      m_density(density),
      m_pixels(std::size_t(m_width) * m_height) {}

void Canvas::SetTransform(double scale, const wxPoint2DDouble& offset) {
    m_scale = scale;
    m_offset = offset;
}

void Canvas::ResetTransform() {
    SetTransform(1, wxPoint2DDouble(0, 0));
}

void Canvas::SetClip(const Shape& clip) {
    m_clip = clip;
}

void Canvas::ResetClip() {
    m_clip.reset();
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    const wxRect area = PixelBounds(shape);
    // The rectangle is half-open, so GetBottom is its last pixel; an empty rectangle has GetBottom
    // above GetTop and the loop never runs.
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        // Colour is taken once per pixel row; only the coverage needs the samples.
        const Rgba colour = paint.At(((y + 0.5) / m_density - m_offset.m_y) / m_scale);
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            const double coverage = Coverage(shape, x, y);
            if (coverage > 0) Blend(x, y, colour, coverage);
        }
    }
}

void Canvas::FillShadow(const wxRect2DDouble& box, double radius, double blur,
                        const wxColour& colour) {
    // Stacked faint layers, each one larger, approximate a blur without a convolution pass.
    const int layers =
        std::max(2, static_cast<int>(std::ceil(blur * m_scale * m_density * 2)));
    // With blur 2 at scale 1 and density 1 there are four layers, each made with
    // Paint::Faded(colour, 1/4) and grown by 0.5, 1, 1.5 and 2 units; the box itself lies under
    // all four, so the shadow is darkest there and thins outward.
    const wxColour layerColour = Paint::Faded(colour, 1.0 / layers);
    for (int i = 1; i <= layers; ++i) {
        const double grow = blur * i / layers;
        wxRect2DDouble layer = box;
        layer.Inset(-grow, -grow);
        Fill(Shape::RoundRect(layer, radius + grow), layerColour);
    }
}

void Canvas::Stamp(const wxPoint& at, const std::vector<std::string>& rows,
                   const std::map<char, wxColour>& legend) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const auto found = legend.find(rows[row][column]);
            if (found == legend.end()) continue;
            // The position is multiplied by density only, not transformed, and pixels off the
            // canvas are skipped, so the art may hang over an edge.
            const int left = (at.x + static_cast<int>(column)) * m_density;
            const int top = (at.y + static_cast<int>(row)) * m_density;
            for (int y = top; y < top + m_density; ++y) {
                for (int x = left; x < left + m_density; ++x) {
                    if (x < 0 || y < 0 || x >= m_width || y >= m_height) continue;
                    Blend(x, y, Paint(found->second).At(0), 1);
                }
            }
        }
    }
}

wxImage Canvas::ToImage(bool withAlpha) const {
    wxImage image(m_width, m_height, false);
    if (withAlpha) image.SetAlpha();
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const Pixel& p = m_pixels[std::size_t(y) * m_width + x];
            // An opaque result is assumed when alpha is dropped, so the colour is not diluted.
            const double divisor = p.alpha > 0 ? p.alpha : 1;
            image.SetRGB(x, y, ToByte(p.red / divisor), ToByte(p.green / divisor),
                         ToByte(p.blue / divisor));
            if (withAlpha) image.SetAlpha(x, y, ToByte(p.alpha));
        }
    }
    return image;
}

double Canvas::Coverage(const Shape& shape, int x, int y) const {
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        // Samples sit at sub-pixel centres and are turned back into untransformed units; the clip
        // is tested there, the shape only after undoing the transform. For example 16 of 64
        // samples inside give coverage 0.25.
        const double py = (y + (sy + 0.5) / kSamples) / m_density;
        for (int sx = 0; sx < kSamples; ++sx) {
            const double px = (x + (sx + 0.5) / kSamples) / m_density;
            if (m_clip && !m_clip->Contains(px, py)) continue;
            if (shape.Contains((px - m_offset.m_x) / m_scale, (py - m_offset.m_y) / m_scale)) {
                ++inside;
            }
        }
    }
    return double(inside) / (kSamples * kSamples);
}

void Canvas::Blend(int x, int y, const Rgba& colour, double coverage) {
    Pixel& p = m_pixels[std::size_t(y) * m_width + x];
    // Over compositing with premultiplied storage: a colour of alpha 1 at coverage 0.25 onto an
    // empty pixel leaves alpha 0.25 and a quarter of the colour's red, which ToImage divides back
    // to the full red.
    const double alpha = colour.alpha * coverage;
    p.red = colour.red * alpha + p.red * (1 - alpha);
    p.green = colour.green * alpha + p.green * (1 - alpha);
    p.blue = colour.blue * alpha + p.blue * (1 - alpha);
    p.alpha = alpha + p.alpha * (1 - alpha);
}

wxRect Canvas::PixelBounds(const Shape& shape) const {
    const wxRect2DDouble& b = shape.Bounds();
    const auto pixelX = [&](double units) { return (units * m_scale + m_offset.m_x) * m_density; };
    const auto pixelY = [&](double units) { return (units * m_scale + m_offset.m_y) * m_density; };
    // Floor and ceil take in every pixel a fractional edge touches: bounds from 1.3 to 4.2 units
    // at density 2 give pixels 2 through 8.
    int left = static_cast<int>(std::floor(pixelX(b.m_x)));
    int top = static_cast<int>(std::floor(pixelY(b.m_y)));
    int right = static_cast<int>(std::ceil(pixelX(b.GetRight())));
    int bottom = static_cast<int>(std::ceil(pixelY(b.GetBottom())));
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_width);
    bottom = std::min(bottom, m_height);
    if (m_clip) {
        const wxRect2DDouble& c = m_clip->Bounds();
        // The clip bounds are in untransformed units, so only density applies to them.
        left = std::max(left, static_cast<int>(std::floor(c.m_x * m_density)));
        top = std::max(top, static_cast<int>(std::floor(c.m_y * m_density)));
        right = std::min(right, static_cast<int>(std::ceil(c.GetRight() * m_density)));
        bottom = std::min(bottom, static_cast<int>(std::ceil(c.GetBottom() * m_density)));
    }
    // Half-open pixel range [left, right) becomes a wxRect; empty when nothing is visible.
    return wxRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}
