#include "base/SelectionTexts.h"

#include "base/Translate.h"

// The two texts name the default box's size in words of their own.
static_assert(kDefaultBoxSide == 512, "the default-box texts say 512");

wxString CoordinatesText(int x, int y, int width, int height) {
    return wxString::Format(_("坐标 (%d, %d) 长宽 (%d, %d)"), x, y, width, height);
}

wxString CoordinatesText(const SelectionRect& rect) {
    return CoordinatesText(rect.x, rect.y, rect.width, rect.height);
}

wxString DefaultBorderText() { return _("选框为空, 设定默认 512 * 512"); }

wxString DefaultEditorBoxText() { return _("选框设为默认 512 x 512"); }
