#include "base/JpegDecoder.h"

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE declared before it

#include "base/PictureHeader.h"

namespace {

struct ErrorTrap {
    jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it points to the trap too
    std::jmp_buf jump;
};

[[noreturn]] void Leave(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

// Nothing goes to stderr; running out of data ends the decoding at once instead of producing a
// grey remainder (and, for a big progressive picture, instead of seconds of work on nothing).
void OnMessage(j_common_ptr info, int level) {
    if (level >= 0) return;
    const int code = info->err->msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) Leave(info);
    ++info->err->num_warnings;
}

// Adobe's CMYK JPEGs store the inks inverted; the others as they are.
void CmykToRgb(const unsigned char* cmyk, unsigned char* rgb, unsigned width, bool inverted) {
    for (unsigned x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const unsigned k = inverted ? cmyk[3] : 255 - cmyk[3];
        for (int i = 0; i < 3; ++i) {
            const unsigned ink = inverted ? cmyk[i] : 255 - cmyk[i];
            rgb[i] = static_cast<unsigned char>((ink * k + 127) / 255);
        }
    }
}

// A jump back from libjpeg leaves this function; it holds no object with a destructor, and the
// image it fills belongs to the caller.
bool DecodeInto(jpeg_decompress_struct& info, ErrorTrap& trap, const unsigned char* data,
                std::size_t size, wxImage& image) {
    if (setjmp(trap.jump)) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    // Before libjpeg allocates anything of the picture's size.
    if (!PictureSizeAllowed(info.image_width, info.image_height)) return false;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != (cmyk ? 4 : 3)) return false;
    const unsigned width = info.output_width;
    if (!image.Create(static_cast<int>(width), static_cast<int>(info.output_height), false)) {
        return false;
    }
    JSAMPARRAY inks = cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                       JPOOL_IMAGE, width * 4, 1)
                           : nullptr;
    while (info.output_scanline < info.output_height) {
        unsigned char* rgb = image.GetData() + std::size_t{info.output_scanline} * width * 3;
        JSAMPROW row = cmyk ? inks[0] : rgb;
        if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
        if (cmyk) CmykToRgb(inks[0], rgb, width, info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

wxImage DecodeJpeg(const unsigned char* data, std::size_t size) {
    jpeg_decompress_struct info{};
    ErrorTrap trap{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = Leave;
    trap.manager.emit_message = OnMessage;
    wxImage image;
    const bool decoded = DecodeInto(info, trap, data, size, image);
    jpeg_destroy_decompress(&info);
    return decoded ? image : wxImage();
}
