/*
 * Turns picture files and byte buffers into wxImage, refusing oversized pictures by their header
 * before any decoder makes a pixel buffer. PNG files are checked chunk by chunk through a
 * FileWindow and then decoded from a buffered stream, so the file's bytes are never held whole.
 * Other formats are read whole, within kMaxFileBytes, and handed to DecodePictureBytes, which
 * dispatches on PictureFormat. The format comes from the file name through PictureFormatOfName,
 * never from the content.
 */
#include "core/PictureFile.h"

#include <wx/buffer.h>
#include <wx/file.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/BmpDecoder.h"
#include "base/JpegDecoder.h"
#include "base/WebpToWxImage.h"

namespace {

// Room for the largest picture allowed, stored uncompressed at 32 bits a pixel.
constexpr wxFileOffset kMaxFileBytes = kMaxPicturePixels * 4 + (64 << 20);
// What the size check of a PNG reads: the signature and the header chunk.
constexpr std::size_t kPngHeaderBytes = 24;

// False both when the header cannot be read and when its width and height are beyond the limits.
bool HeaderAllowed(const unsigned char* data, std::size_t size, PictureFormat format) {
    const PictureHeader header = ReadPictureHeader(data, size, format);
    return header.ok && PictureSizeAllowed(header.width, header.height);
}

// Serves the chunk walk's reads from the buffer. The test `size - at < count` refuses a range that
// runs past the end without computing at + count; for example, with size 100, at 96 and count 8,
// the remaining 4 is less than 8, so the read fails.
bool PngInMemoryWhole(const unsigned char* data, std::size_t size) {
    return PngChunksWhole(size, [&](std::uint64_t at, unsigned char* bytes, std::size_t count) {
        if (at > size || size - at < count) return false;
        std::memcpy(bytes, data + at, count);
        return true;
    });
}

// Small reads at rising offsets of a file, served from a window of it, so that walking a file of
// many small chunks costs few reads.
class FileWindow {
public:
    // A 64 KiB window.
    explicit FileWindow(wxFile& file) : m_file(file), m_buffer(64 << 10) {}

    bool Read(std::uint64_t at, unsigned char* bytes, std::size_t count) {
        // The window is refilled when the asked range starts before it or ends past what it holds.
        // A refill starts at `at`, so forward walks reuse it. Example: a window at 0 holding 65536
        // bytes, asked for 12 bytes at 65530, ends at 65542, so the file is read again from 65530.
        if (at < m_start || at - m_start + count > m_filled) {
            if (m_file.Seek(static_cast<wxFileOffset>(at)) == wxInvalidOffset) return false;
            const ssize_t read = m_file.Read(m_buffer.data(), m_buffer.size());
            if (read < 0) return false;
            m_start = at;
            m_filled = static_cast<std::size_t>(read);
            // A refill shorter than the request means the range passes the end of the file.
            if (count > m_filled) return false;
        }
        std::memcpy(bytes, m_buffer.data() + (at - m_start), count);
        return true;
    }

private:
    wxFile& m_file;
    std::vector<unsigned char> m_buffer;
    std::uint64_t m_start = 0;
    std::size_t m_filled = 0;
};

// Zero or a negative length, which is an error or unknown, is refused, as is anything above the
// size cap.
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
    // The data length is set by UngetWriteBuf only after the full read has succeeded; a short read
    // returns false instead.
    if (!target || file.Read(target, size) != static_cast<ssize_t>(size)) return false;
    bytes.UngetWriteBuf(size);
    return true;
}

wxImage DecodePng(wxInputStream& stream) {
    wxImage image;
    // A fresh image on failure, so callers only need to test IsOk.
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG)) return wxImage();
    return image;
}

// A PNG file is decoded as it is read, so that its bytes never sit in memory beside the
// picture: the toolkit's decoder already holds the picture about twice for one with alpha.
wxImage LoadPngFile(const wxString& path) {
    wxFile file;
    // The file length is capped as for the other formats, even though a PNG is never read whole.
    if (!file.Open(path) || !LengthAllowed(file.Length())) return wxImage();
    FileWindow window(file);
    unsigned char header[kPngHeaderBytes];
    // The header limits are checked before the chunk walk. The seek back to 0 is needed because
    // the window has moved the file position.
    if (!window.Read(0, header, sizeof header) ||
        !HeaderAllowed(header, sizeof header, PictureFormat::Png) ||
        !PngChunksWhole(static_cast<std::uint64_t>(file.Length()),
                        [&](std::uint64_t at, unsigned char* bytes, std::size_t count) {
                            return window.Read(at, bytes, count);
                        }) ||
        file.Seek(0) != 0) {
        return wxImage();
    }
    // The buffer gathers the decoder's many small reads into fewer file reads.
    wxFileInputStream unbuffered(file);
    wxBufferedInputStream stream(unbuffered);
    return DecodePng(stream);
}

wxImage DecodeWebP(const unsigned char* data, std::size_t size) {
    wxImage image;
    DecodeWebPFrameIntoImage(image, 0, WebPData{data, size});
    return image;
}

}  // namespace

PictureFormat PictureFormatOfName(const wxString& path, bool acceptWebP) {
    // Only the part after the last '/' counts, so a dot in a folder name gives no extension. For
    // example, "/a.b/photo" gives None.
    const wxString name = path.AfterLast('/');
    if (name.Find('.') == wxNOT_FOUND) return PictureFormat::None;
    // Lowered, so "PNG" and "Jpg" match as well.
    const wxString extension = name.AfterLast('.').Lower();
    if (extension == "png") return PictureFormat::Png;
    if (extension == "jpeg" || extension == "jpg") return PictureFormat::Jpeg;
    if (extension == "bmp") return PictureFormat::Bmp;
    // Without acceptWebP, a .webp name falls through to None.
    if (extension == "webp" && acceptWebP) return PictureFormat::WebP;
    return PictureFormat::None;
}

wxImage DecodePictureBytes(const unsigned char* data, std::size_t size, PictureFormat format) {
    // PNG bytes must also hold whole chunks before the toolkit's decoder sees them.
    if (format == PictureFormat::None || size == 0 || !HeaderAllowed(data, size, format) ||
        (format == PictureFormat::Png && !PngInMemoryWhole(data, size))) {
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
    // A PNG takes the streaming path and never reaches ReadWholeFile.
    if (format == PictureFormat::Png) return LoadPngFile(path);
    wxMemoryBuffer bytes;
    if (format == PictureFormat::None || !ReadWholeFile(path, bytes)) return wxImage();
    return DecodePictureBytes(static_cast<const unsigned char*>(bytes.GetData()),
                              bytes.GetDataLen(), format);
}
