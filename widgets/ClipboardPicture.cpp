#include "widgets/ClipboardPicture.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "base/Translate.h"
#include "core/PictureFile.h"

namespace {

// The bytes as the other program offers them; the toolkit's bitmap object would decode them
// with no limit of ours.
bool ReadPngBytes(wxCustomDataObject& data) {
    wxClipboard* clipboard = wxTheClipboard;
    if (!clipboard->Open()) return false;
    const bool read = clipboard->IsSupported(data.GetFormat()) && clipboard->GetData(data);
    clipboard->Close();
    return read && data.GetSize() > 0;
}

}  // namespace

DroppedPicture ReadClipboardPicture() {
    wxCustomDataObject data(wxDataFormat("image/png"));
    if (!ReadPngBytes(data)) return DroppedPicture{};
    const wxImage image = DecodePictureBytes(static_cast<const unsigned char*>(data.GetData()),
                                             data.GetSize(), PictureFormat::Png);
    if (!image.IsOk()) return DroppedPicture{wxImage(), _("错误: 图片异常")};
    return DroppedPicture{image, _("从剪切板复制成功")};
}
