#include "base/WebpToWxImage.h"

#include <webp/decode.h>
#include <webp/demux.h>
#include <wx/log.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "base/PictureHeader.h"

namespace {

// The toolkit's image takes blocks from malloc and frees them with free.
struct FreeBytes {
    void operator()(unsigned char* bytes) const { std::free(bytes); }
};
using MallocBytes = std::unique_ptr<unsigned char, FreeBytes>;

MallocBytes Allocate(std::size_t size) {
    return MallocBytes(static_cast<unsigned char*>(std::malloc(size)));
}

// Checked before any block of the picture's size is asked for: a header of a few bytes can
// announce a canvas of gigabytes.
bool SizeAllowed(std::int64_t width, std::int64_t height) {
    if (PictureSizeAllowed(width, height)) return true;
    wxLogError("WebP: picture too large.");
    return false;
}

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
    MallocBytes pixels = Allocate(count * 4);
    MallocBytes alpha = Allocate(count);
    if (!pixels || !alpha) return false;
    if (!WebPDecodeRGBAInto(data.bytes, data.size, pixels.get(), count * 4, width * 4)) {
        wxLogError("WebP: WebPDecodeRGBA failed.");
        return false;
    }
    SplitAlphaInPlace(pixels.get(), count, alpha.get());
    // The last quarter is free now; a failed shrink keeps the larger block.
    if (auto* smaller = static_cast<unsigned char*>(std::realloc(pixels.get(), count * 3))) {
        pixels.release();
        pixels.reset(smaller);
    }
    image.SetData(pixels.release(), width, height);
    image.SetAlpha(alpha.release());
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
    const std::unique_ptr<WebPDemuxer, decltype(&WebPDemuxDelete)> demux(WebPDemux(&data),
                                                                         WebPDemuxDelete);
    if (!demux) {
        wxLogError("WebP: WebPDemux failed.");
        return false;
    }
    // The canvas is what a drop would show, even when the frame itself is small.
    if (!SizeAllowed(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH),
                     WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT))) {
        return false;
    }
    bool decoded = false;
    WebPIterator frame;
    // The demultiplexer counts from 1, and its frame 0 would be the last one.
    if (frameIndex >= 0 && WebPDemuxGetFrame(demux.get(), frameIndex + 1, &frame)) {
        decoded = DecodeWebPDataIntoImage(image, frame.fragment);
        WebPDemuxReleaseIterator(&frame);
    }
    return decoded;
}

bool DecodeWebPDataIntoImage(wxImage& image, const WebPData& data) {
    image.Destroy();
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(data.bytes, data.size, &features) != VP8_STATUS_OK) {
        wxLogError("WebP: GetFeatures not OK.");
        return false;
    }
    if (!SizeAllowed(features.width, features.height)) return false;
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
