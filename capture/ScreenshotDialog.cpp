#include "capture/ScreenshotDialog.h"

#include <algorithm>
#include <cstdlib>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>

#include "base/SelectionTexts.h"
#include "base/Translate.h"
#include "platform/OverlayWindow.h"
#include "platform/ScreenCapture.h"
#include "widgets/DisplayFont.h"
#include "widgets/KeyEvents.h"
#include "widgets/ScreenUnits.h"

namespace {

const wxSize kHintBox(475, 70);
constexpr int kHintPadding = 10;
constexpr int kKeyboardRetryMs = 20;

// The part of a label or box that would lie beyond the screen's right or bottom edge is moved
// back onto it.
wxPoint KeptOnScreen(const wxPoint& at, const wxSize& size, const wxSize& screen) {
    return wxPoint(std::max(0, std::min(at.x, screen.x - size.x)),
                   std::max(0, std::min(at.y, screen.y - size.y)));
}

}  // namespace

ScreenshotDialog::ScreenshotDialog(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxSize(403, 305),
               wxBORDER_NONE | wxWANTS_CHARS),
      m_keyboardTimer(this) {
    m_canvas = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxBORDER_NONE | wxWANTS_CHARS, "overlay");
    m_canvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
    Centre();
    // It spans every monitor at the screen's origin, which only a window the window manager
    // does not place can do.
    KeepFromWindowManager(GetHandle());
    Bind(wxEVT_SHOW, &ScreenshotDialog::OnShow, this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { TakeKeyboard(); });
    m_canvas->Bind(wxEVT_PAINT, &ScreenshotDialog::OnPaint, this);
    m_canvas->Bind(wxEVT_KEY_DOWN, &ScreenshotDialog::OnKeyDown, this);
    for (const auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_UP, wxEVT_MOTION,
                            wxEVT_LEFT_DCLICK}) {
        m_canvas->Bind(type, &ScreenshotDialog::OnMouse, this);
    }
}

// The modal run shows the overlay: the screen is copied just before, so the copy is clean.
bool ScreenshotDialog::Show(bool show) {
    if (show && !IsShown()) {
        m_scale = ScreenUnits(this).Scale();
        FreezeScreen();
        SetSize(wxRect(wxPoint(0, 0), ScreenUnits(m_scale).ToUnits(m_screen.GetSize())));
    }
    const bool changed = wxDialog::Show(show);
    if (show) m_canvas->SetFocus();
    return changed;
}

void ScreenshotDialog::OnShow(wxShowEvent& event) {
    if (event.IsShown()) {
        TakeKeyboard();
    } else {
        m_keyboardTimer.Stop();
        ReleaseKeyboard(GetHandle());
    }
    event.Skip();
}

// The window must be on the screen before the keyboard can be taken: tried until it is.
void ScreenshotDialog::TakeKeyboard() {
    if (!IsShown()) return;
    if (!GrabKeyboard(GetHandle())) m_keyboardTimer.StartOnce(kKeyboardRetryMs);
}

void ScreenshotDialog::FreezeScreen() {
    m_frozen = CaptureWholeScreen();
    m_screen = m_frozen.IsOk() ? m_frozen.GetSubBitmap(wxRect(m_frozen.GetSize()))
                               : wxBitmap(GetScreenSize(), 32);
    DrawHint();
}

wxFont ScreenshotDialog::TextFont() const {
    const wxFont font = ScaledForDisplay(GetFont(), DisplayScaleOf(this));
    return font.Scaled(static_cast<float>(m_scale));
}

// A white box at the main window's top-left corner, large enough for the hint in any
// language.
void ScreenshotDialog::DrawHint() {
    const ScreenUnits units(m_scale);
    wxMemoryDC dc(m_screen);
    dc.SetFont(TextFont());
    const wxString hint = _("选框:按住左键并拖动");
    const wxSize text = dc.GetTextExtent(hint);
    const wxSize least = units.ToPixels(kHintBox);
    const wxSize box(std::max(least.x, text.x + kHintPadding), std::max(least.y, text.y));
    const wxPoint anchor = units.ToPixels(
        GetParent() ? GetParent()->ClientToScreen(wxPoint(5, 5)) : wxPoint(5, 5));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(anchor, box);
    dc.SetTextForeground(*wxBLUE);
    dc.DrawText(hint, anchor);
}

// The buffers hold screen pixels; the canvas counts in units of m_scale pixels, so they are
// drawn at 1 / m_scale to land one pixel on each pixel.
void ScreenshotDialog::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(m_canvas);
    dc.SetUserScale(1 / m_scale, 1 / m_scale);
    dc.DrawBitmap(m_backBuffer.IsOk() ? m_backBuffer : m_screen, 0, 0);
}

void ScreenshotDialog::OnKeyDown(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            EndModal(wxID_OK);
            break;
        case WXK_ESCAPE:
            EndModal(wxID_CANCEL);
            break;
        default:
            break;
    }
}

void ScreenshotDialog::OnMouse(wxMouseEvent& event) {
    const wxPoint at = ScreenUnits(m_scale).PixelOf(m_canvas->ClientToScreen(event.GetPosition()),
                                                    PointerPosition());
    if (event.LeftDown()) {
        m_dragStart = at;
        m_dragged = false;
        m_canvas->SetCursor(wxCursor(wxCURSOR_CROSS));
    } else if (event.LeftUp()) {
        // The toolkit may merge the last movements into the release; its position counts.
        if (m_dragged) DragTo(at);
        m_canvas->SetCursor(wxNullCursor);
        if (event.ControlDown()) {
            EndModal(wxID_APPLY);
        } else {
            QueueKeyDown(m_canvas, WXK_RETURN);
        }
    } else if (event.RightUp()) {
        QueueKeyDown(m_canvas, WXK_ESCAPE);
    } else if (event.Dragging()) {
        m_dragged = true;
        DragTo(at);
    }
}

void ScreenshotDialog::DragTo(const wxPoint& current) {
    const wxPoint& start = m_dragStart;
    m_chosen = {std::min(start.x, current.x), std::min(start.y, current.y),
                std::abs(current.x - start.x) + 1, std::abs(current.y - start.y) + 1};

    const wxSize size = m_screen.GetSize();
    if (!m_backBuffer.IsOk() || m_backBuffer.GetSize() != size) m_backBuffer = wxBitmap(size, 32);
    wxMemoryDC buffer(m_backBuffer);
    {
        wxMemoryDC screen(m_screen);
        buffer.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    buffer.SetFont(TextFont());
    const wxString label = CoordinatesText(start.x, start.y, m_chosen.width, m_chosen.height);
    const wxSize text = buffer.GetTextExtent(label);
    const int pad = wxRound(5 * m_scale);
    const wxSize box(text.x + 4 * pad, text.y + pad);
    // Beside the drag's start, but never beyond the screen's edge.
    const wxPoint boxAt = KeptOnScreen(wxPoint(start.x, current.y + wxRound(3 * m_scale)), box, size);
    buffer.SetBrush(*wxYELLOW_BRUSH);
    buffer.DrawRectangle(boxAt, box);
    buffer.DrawText(label, boxAt + wxPoint(pad, wxRound(2 * m_scale)));
    buffer.SetBrush(*wxTRANSPARENT_BRUSH);
    buffer.SetPen(wxPen(*wxRED, wxRound(2 * m_scale)));
    buffer.DrawRectangle(start.x, start.y, current.x - start.x, current.y - start.y);
    buffer.SelectObject(wxNullBitmap);
    // GTK keeps only what a paint event draws, so the buffer reaches the window through one.
    m_canvas->Refresh(false);
    m_canvas->Update();
}
