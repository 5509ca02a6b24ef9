// The WebP loader on its own, as any caller uses it: a whole file (first and second frame) and a
// bare bitstream.
#include <cstddef>
#include <cstdint>

#include "base/PictureHeader.h"
#include "base/WebpToWxImage.h"
#include "fuzz/FuzzToolkit.h"

namespace {

void CheckDecoded(bool decoded, const wxImage& image) {
    if (decoded != image.IsOk()) __builtin_trap();
    if (decoded && !PictureSizeAllowed(image.GetWidth(), image.GetHeight())) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartToolkitOnce();
    const WebPData bytes{data, size};
    wxImage image;
    CheckDecoded(DecodeWebPFrameIntoImage(image, 0, bytes), image);
    CheckDecoded(DecodeWebPFrameIntoImage(image, 1, bytes), image);
    CheckDecoded(DecodeWebPDataIntoImage(image, bytes), image);
    return 0;
}
