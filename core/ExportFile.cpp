#include "core/ExportFile.h"

#include <png.h>
#include <wx/wfstream.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>

#include "base/IconFile.h"

namespace {

// A fast zlib level with one fixed row filter instead of libpng's default (level 6, every filter
// tried on every row): about a third of the time for files a few percent larger. Paeth keeps
// photos and gradients small, where "up" alone leaves them 10 % larger; but "up" is undone in
// half the time when the file is read.
constexpr int kCompressionLevel = 2;
constexpr int kCompressionStrategy = Z_DEFAULT_STRATEGY;

int RowFilter(ExportPng use) {
    return use == ExportPng::Small ? PNG_FILTER_PAETH : PNG_FILTER_UP;
}

// Screen captures carry an alpha channel that is opaque everywhere. Without it there is a quarter
// less to compress, and the file reads back as the same picture (the toolkit's reader drops such
// a channel anyway).
void DropOpaqueAlpha(wxImage& image) {
    if (!image.HasAlpha()) return;
    const unsigned char* alpha = image.GetAlpha();
    const std::size_t count = std::size_t(image.GetWidth()) * image.GetHeight();
    if (std::all_of(alpha, alpha + count,
                    [](unsigned char a) { return a == wxIMAGE_ALPHA_OPAQUE; })) {
        image.ClearAlpha();
    }
}

bool WriteImage(wxImage& image, const wxString& path, wxBitmapType type) {
    wxFileOutputStream stream(path);
    return stream.IsOk() && image.SaveFile(stream, type) && stream.Close();
}

void SetExportPngOptions(wxImage& image, ExportPng use) {
    image.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, kCompressionLevel);
    image.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_STRATEGY, kCompressionStrategy);
    image.SetOption(wxIMAGE_OPTION_PNG_FILTER, RowFilter(use));
}

}  // namespace

bool WriteExportPng(wxImage& image, const wxString& path, ExportPng use) {
    DropOpaqueAlpha(image);
    SetExportPngOptions(image, use);
    return WriteImage(image, path, wxBITMAP_TYPE_PNG);
}

bool WriteExportIcon(const std::vector<wxImage>& pictures, const wxString& path) {
    const std::string bytes = EncodeIcon(pictures);
    if (bytes.empty()) return false;
    wxFileOutputStream stream(path);
    return stream.IsOk() && stream.WriteAll(bytes.data(), bytes.size()) && stream.Close();
}
