#include "base/WebpToWxImage.h"

#include <webp/decode.h>
#include <webp/demux.h>
#include <wx/log.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Moves the alpha bytes out and closes the gaps, so that the block holds RGB triples from its
// start; the write position never passes the read position.
void SplitAlphaInPlace(unsigned char* pixels, std::size_t count, unsigned char* alpha) {
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* from = pixels + 4 * i;
        const unsigned char red = from[0];
        const unsigned char green = from[1];
        const unsigned char blue = from[2];
        alpha[i] = from[3];
        unsigned char* to = pixels + 3 * i;
        to[0] = red;
        to[1] = green;
        to[2] = blue;
    }
}

// Decodes RGBA into the block that then becomes the image's RGB data, instead of into a buffer
// of the decoder's own: one large buffer less to fill and copy.
bool DecodeWithAlpha(wxImage& image, const WebPData& data, int width, int height) {
    const std::size_t count = std::size_t(width) * height;
    auto* pixels = static_cast<unsigned char*>(std::malloc(count * 4));
    auto* alpha = static_cast<unsigned char*>(std::malloc(count));
    if (!pixels || !alpha) {
        std::free(pixels);
        std::free(alpha);
        return false;
    }
    if (!WebPDecodeRGBAInto(data.bytes, data.size, pixels, count * 4, width * 4)) {
        wxLogError("WebP: WebPDecodeRGBA failed.");
        std::free(pixels);
        std::free(alpha);
        return false;
    }
    SplitAlphaInPlace(pixels, count, alpha);
    if (auto* smaller = static_cast<unsigned char*>(std::realloc(pixels, count * 3))) {
        pixels = smaller;
    }
    image.SetData(pixels, width, height);
    image.SetAlpha(alpha);
    return true;
}

bool DecodeWithoutAlpha(wxImage& image, const WebPData& data, int width, int height) {
    if (!image.Create(width, height, false)) return false;
    const std::size_t stride = std::size_t(width) * 3;
    if (!WebPDecodeRGBInto(data.bytes, data.size, image.GetData(), stride * image.GetHeight(),
                           static_cast<int>(stride))) {
        wxLogError("WebP: WebPDecodeRGBInto failed.");
        return false;
    }
    return true;
}

}  // namespace

bool DecodeWebPFrameIntoImage(wxImage& image, int frameIndex, const WebPData& data) {
    image.Destroy();
    WebPDemuxer* demux = WebPDemux(&data);
    if (!demux) {
        wxLogError("WebP: WebPDemux failed.");
        return false;
    }
    bool decoded = false;
    WebPIterator frame;
    // The demultiplexer counts from 1, and its frame 0 would be the last one.
    if (frameIndex >= 0 && WebPDemuxGetFrame(demux, frameIndex + 1, &frame)) {
        decoded = DecodeWebPDataIntoImage(image, frame.fragment);
        WebPDemuxReleaseIterator(&frame);
    }
    WebPDemuxDelete(demux);
    return decoded;
}

bool DecodeWebPDataIntoImage(wxImage& image, const WebPData& data) {
    image.Destroy();
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(data.bytes, data.size, &features) != VP8_STATUS_OK) {
        wxLogError("WebP: GetFeatures not OK.");
        return false;
    }
    const bool decoded = features.has_alpha
                             ? DecodeWithAlpha(image, data, features.width, features.height)
                             : DecodeWithoutAlpha(image, data, features.width, features.height);
    if (!decoded) {
        image.Destroy();
        return false;
    }
    image.SetMask(false);
    return true;
}
