/*
 * Encodes one picture as PNG and as JPEG, keeps each encoding's bytes in the caller's
 * UploadPictures and writes those same bytes to the two upload files.
 */
#include "core/UploadPictures.h"

#include <wx/mstream.h>
#include <wx/wfstream.h>

#include "core/ProgramPaths.h"

namespace {

constexpr int kJpegQuality = 50;

bool Encode(const wxImage& picture, wxBitmapType type, std::string& bytes) {
    wxMemoryOutputStream stream;
    if (!picture.SaveFile(stream, type)) return false;
    bytes.resize(stream.GetLength());
    // Fails when the stream hands back fewer bytes than its length.
    return stream.CopyTo(bytes.data(), bytes.size()) == bytes.size();
}

bool WriteFile(const wxString& path, const std::string& bytes) {
    wxFileOutputStream stream(path);
    return stream.IsOk() && stream.WriteAll(bytes.data(), bytes.size()) && stream.Close();
}

}  // namespace

bool WriteUploadPictures(const wxImage& picture, const ProgramPaths& paths,
                         UploadPictures& pictures) {
    // An invalid image leaves both byte strings and both files untouched.
    if (!picture.IsOk()) return false;
    // The quality option is set on a copy, so the caller's image and the PNG encoding carry no
    // JPEG setting.
    wxImage jpeg = picture.Copy();
    jpeg.SetOption(wxIMAGE_OPTION_QUALITY, kJpegQuality);
    // Both are attempted, as both files are the upload's.
    const bool pngMade = Encode(picture, wxBITMAP_TYPE_PNG, pictures.png) &&
                         WriteFile(paths.UploadPngFile(), pictures.png);
    const bool jpegMade = Encode(jpeg, wxBITMAP_TYPE_JPEG, pictures.jpeg) &&
                          WriteFile(paths.UploadJpegFile(), pictures.jpeg);
    return pngMade && jpegMade;
}
