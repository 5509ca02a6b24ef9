#pragma once

#include <webp/mux_types.h>
#include <wx/image.h>

// Failures leave the image invalid and are logged at error level, except a frame that is not
// there.

// Decodes frame frameIndex (counted from 0) of a complete WebP file held in memory; an animation
// frame is decoded on its own, without its offset and without the frames before it.
bool DecodeWebPFrameIntoImage(wxImage& image, int frameIndex, const WebPData& data);

// Decodes one still WebP picture or one frame's bitstream. Transparency becomes the image's
// alpha channel.
bool DecodeWebPDataIntoImage(wxImage& image, const WebPData& data);
