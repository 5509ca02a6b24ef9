/*
 * Checks a list of dropped files and decodes the single accepted one, pairing each refusal with
 * its translated status text.
 */
#include "core/DroppedPicture.h"

#include "base/Translate.h"
#include "core/PictureFile.h"

namespace {

DroppedPicture Refused(const wxString& status) {
    return DroppedPicture{wxImage(), status};
}

}  // namespace

DroppedPicture ReadDroppedFiles(const wxArrayString& files, bool acceptWebP) {
    if (files.empty()) return Refused(_("错误: 没有文件"));
    if (files.size() > 1) return Refused(_("错误: 请拖入单个文件"));
    // The format is judged from the file name alone; a misnamed file fails later, at decoding.
    const PictureFormat format = PictureFormatOfName(files[0], acceptWebP);
    if (format == PictureFormat::None) {
        return Refused(acceptWebP ? _("错误: 只支持拖入 png, jpeg, jpg, bmp, webp 格式")
                                  : _("错误: 只支持拖入 png, jpeg, jpg, bmp 格式"));
    }
    wxImage image = LoadPictureFile(files[0], format);
    if (!image.IsOk()) return Refused(_("错误: 图片异常"));
    return DroppedPicture{image, _("拖入成功")};
}
