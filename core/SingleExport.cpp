/*
 * Writes the working bitmap as a PNG in the export folder, named from a time stamp, and returns a
 * translated status text for the success or for the first step that failed.
 */
#include "core/SingleExport.h"

#include "core/ProgramPaths.h"
#include "base/TimeStamp.h"
#include "base/Translate.h"
#include "core/ExportFile.h"

wxString ExportSingleImage(const wxBitmap& workingImage, const ProgramPaths& paths) {
    // Uses the current stamp from MakeTimeStamp; the stamped variant does the work.
    return ExportSingleImageStamped(workingImage, paths, MakeTimeStamp());
}

wxString ExportSingleImageStamped(const wxBitmap& workingImage, const ProgramPaths& paths,
                                  const wxString& stamp) {
    // Checks run in order, image, then folder, then write, and the first failure's message returns
    // before any later step.
    if (!workingImage.IsOk()) return _("错误: 图片异常请先截图");
    if (!paths.MakeExportFolder()) return _("错误: 创建路径失败");
    const wxString name = SingleExportName(stamp);
    wxImage picture = workingImage.ConvertToImage();
    if (!WriteExportPng(picture, paths.ExportFolder() + "/" + name)) {
        return _("错误: 保存图片失败");
    }
    // E.g. a 640×480 image gives the width 640, the height 480 and the name Image_<stamp>.png in
    // the translated text.
    return wxString::Format(_("导出-长宽(%d, %d)-%s"), workingImage.GetWidth(),
                            workingImage.GetHeight(), name);
}

wxString SingleExportName(const wxString& stamp) {
    return "Image_" + stamp + ".png";
}
