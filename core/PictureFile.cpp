#include "core/PictureFile.h"

#include <wx/buffer.h>
#include <wx/file.h>
#include <wx/mstream.h>

#include "base/BmpDecoder.h"
#include "base/JpegDecoder.h"
#include "base/WebpToWxImage.h"

namespace {

// Room for the largest picture allowed, stored uncompressed at 32 bits a pixel.
constexpr wxFileOffset kMaxFileBytes = kMaxPicturePixels * 4 + (64 << 20);

bool ReadWholeFile(const wxString& path, wxMemoryBuffer& bytes) {
    wxFile file;
    if (!file.Open(path)) return false;
    const wxFileOffset length = file.Length();
    if (length <= 0 || length > kMaxFileBytes) return false;
    const size_t size = static_cast<size_t>(length);
    void* target = bytes.GetWriteBuf(size);
    if (!target || file.Read(target, size) != static_cast<ssize_t>(size)) return false;
    bytes.UngetWriteBuf(size);
    return true;
}

wxImage DecodePng(const unsigned char* data, std::size_t size) {
    wxMemoryInputStream stream(data, size);
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG)) return wxImage();
    return image;
}

wxImage DecodeWebP(const unsigned char* data, std::size_t size) {
    wxImage image;
    DecodeWebPFrameIntoImage(image, 0, WebPData{data, size});
    return image;
}

}  // namespace

PictureFormat PictureFormatOfName(const wxString& path, bool acceptWebP) {
    const wxString name = path.AfterLast('/');
    if (name.Find('.') == wxNOT_FOUND) return PictureFormat::None;
    const wxString extension = name.AfterLast('.').Lower();
    if (extension == "png") return PictureFormat::Png;
    if (extension == "jpeg" || extension == "jpg") return PictureFormat::Jpeg;
    if (extension == "bmp") return PictureFormat::Bmp;
    if (extension == "webp" && acceptWebP) return PictureFormat::WebP;
    return PictureFormat::None;
}

wxImage DecodePictureBytes(const unsigned char* data, std::size_t size, PictureFormat format) {
    if (format == PictureFormat::None || size == 0) return wxImage();
    const PictureHeader header = ReadPictureHeader(data, size, format);
    if (!header.ok || !PictureSizeAllowed(header.width, header.height)) return wxImage();
    switch (format) {
        case PictureFormat::Png:
            return DecodePng(data, size);
        case PictureFormat::Jpeg:
            return DecodeJpeg(data, size);
        case PictureFormat::Bmp:
            return DecodeBmp(data, size);
        case PictureFormat::WebP:
            return DecodeWebP(data, size);
        case PictureFormat::None:
            break;
    }
    return wxImage();
}

wxImage LoadPictureFile(const wxString& path, PictureFormat format) {
    wxMemoryBuffer bytes;
    if (format == PictureFormat::None || !ReadWholeFile(path, bytes)) return wxImage();
    return DecodePictureBytes(static_cast<const unsigned char*>(bytes.GetData()),
                              bytes.GetDataLen(), format);
}
