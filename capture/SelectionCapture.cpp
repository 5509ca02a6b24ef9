/*
 * Checks a selection against the screen and cuts its pixels, either from a frozen screenshot or
 * from a live capture with the border hidden, returning an error text in place of a bitmap when
 * any step fails.
 */
#include "capture/SelectionCapture.h"

#include "base/Translate.h"
#include "capture/LiveCapture.h"
#include "platform/ScreenCapture.h"

SelectionCapture CaptureSelectionRect(const SelectionRect& selection, BorderDialog* border,
                                      const wxBitmap& frozenScreen) {
    if (selection.IsEmpty()) return {wxNullBitmap, _("错误: 区域为空")};
    const wxSize screen = GetScreenSize();
    if (!selection.LiesWithin(screen.x, screen.y)) return {wxNullBitmap, _("错误: 区域超出屏幕范围")};
    const wxRect rect(selection.x, selection.y, selection.width, selection.height);
    wxBitmap captured;
    if (frozenScreen.IsOk()) {
        // A frozen screen that does not fully contain the rect leaves captured invalid, so the
        // picture error below reports it.
        if (wxRect(frozenScreen.GetSize()).Contains(rect)) captured = frozenScreen.GetSubBitmap(rect);
    } else {
        captured = CaptureWithoutBorder(rect, border);
    }
    if (!captured.IsOk()) return {wxNullBitmap, _("错误: 图片异常")};
    return {captured, wxString()};
}
