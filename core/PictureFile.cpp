#include "core/PictureFile.h"

#include <wx/buffer.h>
#include <wx/file.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include "base/BmpDecoder.h"
#include "base/JpegDecoder.h"
#include "base/WebpToWxImage.h"

namespace {

// Room for the largest picture allowed, stored uncompressed at 32 bits a pixel.
constexpr wxFileOffset kMaxFileBytes = kMaxPicturePixels * 4 + (64 << 20);
// What the size check of a PNG reads: the signature and the header chunk.
constexpr std::size_t kPngHeaderBytes = 24;

bool HeaderAllowed(const unsigned char* data, std::size_t size, PictureFormat format) {
    const PictureHeader header = ReadPictureHeader(data, size, format);
    return header.ok && PictureSizeAllowed(header.width, header.height);
}

bool LengthAllowed(wxFileOffset length) {
    return length > 0 && length <= kMaxFileBytes;
}

bool ReadWholeFile(const wxString& path, wxMemoryBuffer& bytes) {
    wxFile file;
    if (!file.Open(path)) return false;
    const wxFileOffset length = file.Length();
    if (!LengthAllowed(length)) return false;
    const size_t size = static_cast<size_t>(length);
    void* target = bytes.GetWriteBuf(size);
    if (!target || file.Read(target, size) != static_cast<ssize_t>(size)) return false;
    bytes.UngetWriteBuf(size);
    return true;
}

wxImage DecodePng(wxInputStream& stream) {
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG)) return wxImage();
    return image;
}

// A PNG file is decoded as it is read, so that its bytes never sit in memory beside the
// picture: the toolkit's decoder already holds the picture about twice for one with alpha.
wxImage LoadPngFile(const wxString& path) {
    wxFileInputStream file(path);
    if (!file.IsOk() || !LengthAllowed(file.GetLength())) return wxImage();
    unsigned char header[kPngHeaderBytes];
    if (!file.ReadAll(header, sizeof header) ||
        !HeaderAllowed(header, sizeof header, PictureFormat::Png) ||
        file.SeekI(0) != 0) {
        return wxImage();
    }
    wxBufferedInputStream buffered(file);
    return DecodePng(buffered);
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
    if (format == PictureFormat::None || size == 0 || !HeaderAllowed(data, size, format)) {
        return wxImage();
    }
    switch (format) {
        case PictureFormat::Png: {
            wxMemoryInputStream stream(data, size);
            return DecodePng(stream);
        }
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
    if (format == PictureFormat::Png) return LoadPngFile(path);
    wxMemoryBuffer bytes;
    if (format == PictureFormat::None || !ReadWholeFile(path, bytes)) return wxImage();
    return DecodePictureBytes(static_cast<const unsigned char*>(bytes.GetData()),
                              bytes.GetDataLen(), format);
}
