#include "core/PictureFile.h"

#include <wx/buffer.h>
#include <wx/file.h>
#include <wx/mstream.h>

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

wxImage Decode(const wxMemoryBuffer& bytes, PictureFormat format) {
    wxImage image;
    if (format == PictureFormat::WebP) {
        const WebPData data{static_cast<const std::uint8_t*>(bytes.GetData()), bytes.GetDataLen()};
        DecodeWebPFrameIntoImage(image, 0, data);
        return image;
    }
    const wxBitmapType type = format == PictureFormat::Png    ? wxBITMAP_TYPE_PNG
                              : format == PictureFormat::Jpeg ? wxBITMAP_TYPE_JPEG
                                                              : wxBITMAP_TYPE_BMP;
    wxMemoryInputStream stream(bytes.GetData(), bytes.GetDataLen());
    if (!image.LoadFile(stream, type)) return wxImage();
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

wxImage LoadPictureFile(const wxString& path, PictureFormat format) {
    wxMemoryBuffer bytes;
    if (format == PictureFormat::None || !ReadWholeFile(path, bytes)) return wxImage();
    const PictureHeader header = ReadPictureHeader(
        static_cast<const unsigned char*>(bytes.GetData()), bytes.GetDataLen(), format);
    if (!header.ok || !PictureSizeAllowed(header.width, header.height)) return wxImage();
    return Decode(bytes, format);
}
