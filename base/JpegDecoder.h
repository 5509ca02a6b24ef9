#pragma once

#include <wx/image.h>

#include <cstddef>

// Decodes a JPEG file held in memory with libjpeg. A file whose data ends before the picture
// does (libjpeg's "premature end" warnings, which the toolkit's loader hides and fills with
// grey), a size beyond the picture limits, or any error gives an invalid image. CMYK pictures
// become RGB.
wxImage DecodeJpeg(const unsigned char* data, std::size_t size);
