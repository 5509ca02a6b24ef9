/*
 * Exports a square picture as an icon set. origin.png is written and read back, and each side of
 * IconSetSides is scaled from that reloaded copy and written as SizeN.png, with favicon32.ico
 * added at side 32. icon.ico then gathers the IconFileSides. Sides that appear in both lists are
 * scaled once and kept in a map for icon.ico. ExportMultipleSizes checks the bitmap and makes the
 * folder first, then turns the outcome into the status text to show.
 */
#include "core/MultiSizeExport.h"

#include <algorithm>
#include <map>

#include "base/AreaScale.h"
#include "base/NearestScale.h"
#include "base/Translate.h"
#include "core/ExportFile.h"
#include "core/ProgramPaths.h"

namespace {

// The one side whose PNG also gets a single-picture favicon beside it.
constexpr int kIconSide = 32;

// The written file is the source of every size, so they all carry what the file holds (a mask
// colour, for one, arrives as alpha). When it could not be written, the picture stands in.
wxImage FullSizeSource(wxImage& picture, bool originWritten, const wxString& originPath) {
    if (!originWritten) return picture;
    picture.Destroy();  // lets the reload reuse its memory
    wxImage reloaded;
    // A failed load leaves the image invalid, and WriteIconSet then gives up before any size is
    // written.
    reloaded.LoadFile(originPath, wxBITMAP_TYPE_PNG);
    return reloaded;
}

// The sizes the multi-size icon shares with the PNG files are scaled once.
using ScaledSizes = std::map<int, wxImage>;

// Scales once, writes SizeN.png, and keeps the scaled copy only when icon.ico also needs that
// side. For example, 32 gives Size32.png and favicon32.ico and is kept; 36 gives only Size36.png;
// 512 is written but not kept.
bool WriteSize(const wxImage& full, int side, const wxString& folder, IconScaling scaling,
               ScaledSizes& kept) {
    wxImage scaled = ScaleForIconSet(full, side, scaling);
    bool written = WriteExportPng(scaled, wxString::Format("%s/Size%d.png", folder, side));
    if (side == kIconSide) {
        // The favicon's result is folded in with &=, so a failed favicon fails this size even when
        // its PNG was written.
        written &= WriteExportIcon({scaled}, wxString::Format("%s/favicon%d.ico", folder, side));
    }
    const auto& iconSides = IconFileSides();
    if (std::find(iconSides.begin(), iconSides.end(), side) != iconSides.end()) {
        kept[side] = scaled;
    }
    return written;
}

// Builds icon.ico in IconFileSides order from the kept sizes. A side that no SizeN.png shares,
// such as 24, is scaled here instead.
bool WriteIconFile(const wxImage& full, const wxString& folder, IconScaling scaling,
                   const ScaledSizes& kept) {
    std::vector<wxImage> pictures;
    for (int side : IconFileSides()) {
        const auto found = kept.find(side);
        pictures.push_back(found != kept.end() ? found->second
                                               : ScaleForIconSet(full, side, scaling));
    }
    return WriteExportIcon(pictures, folder + "/icon.ico");
}

}  // namespace

const std::vector<int>& IconSetSides() {
    static const std::vector<int> sides = {512, 256, 128, 64, 32, 16, 36, 48, 72, 96};
    return sides;
}

const std::vector<int>& IconFileSides() {
    static const std::vector<int> sides = {16, 24, 32, 48, 64, 128, 256};
    return sides;
}

wxImage ScaleForIconSet(const wxImage& full, int side, IconScaling scaling) {
    // Area scaling is only used for shrinking. With a 100-pixel source, side 64 in Smooth mode
    // goes by area, while side 128 always goes by nearest neighbour.
    const bool smaller = side < full.GetWidth() || side < full.GetHeight();
    return scaling == IconScaling::Smooth && smaller ? ScaleByArea(full, side, side)
                                                     : ScaleNearest(full, side, side);
}

bool WriteIconSet(wxImage picture, const wxString& folder, IconScaling scaling) {
    const wxString originPath = folder + "/origin.png";
    // If origin.png fails, the picture itself becomes the source, so the sizes are still
    // attempted.
    bool allWritten = WriteExportPng(picture, originPath, ExportPng::ReadBack);
    const wxImage full = FullSizeSource(picture, allWritten, originPath);
    if (!full.IsOk()) return false;
    ScaledSizes kept;
    // &= keeps the loop going after a failure, so every file is attempted and any single failure
    // makes the result false.
    for (int side : IconSetSides()) allWritten &= WriteSize(full, side, folder, scaling, kept);
    allWritten &= WriteIconFile(full, folder, scaling, kept);
    return allWritten;
}

wxString ExportMultipleSizes(const wxBitmap& workingImage, const ProgramPaths& paths,
                             IconScaling scaling) {
    // The picture is checked before any folder is made, so a refused picture leaves nothing on
    // disk.
    if (!workingImage.IsOk()) return _("错误: 图片异常请先截图");
    if (workingImage.GetWidth() != workingImage.GetHeight()) {
        return _("错误: 多重导出只适用正方图形, 请用正方模式截图");
    }
    if (!paths.MakeIconSetFolder()) return _("错误: 创建路径失败");
    if (!WriteIconSet(workingImage.ConvertToImage(), paths.IconSetFolder(), scaling)) {
        return _("错误: 保存图片失败");
    }
    return _("多重已导出, 从导出位置查看");
}
