#include "capture/ScreenshotDialog.h"

#include <cstdlib>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>

#include "base/Translate.h"
#include "platform/ScreenCapture.h"
#include "base/SelectionTexts.h"
#include "widgets/DisplayFont.h"
#include "widgets/KeyEvents.h"

ScreenshotDialog::ScreenshotDialog(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxSize(403, 305),
               wxBORDER_NONE | wxWANTS_CHARS) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Centre();
    Bind(wxEVT_INIT_DIALOG, &ScreenshotDialog::OnInitDialog, this);
    Bind(wxEVT_PAINT, &ScreenshotDialog::OnPaint, this);
    Bind(wxEVT_KEY_DOWN, &ScreenshotDialog::OnKeyDown, this);
    for (const auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_UP, wxEVT_MOTION,
                            wxEVT_LEFT_DCLICK}) {
        Bind(type, &ScreenshotDialog::OnMouse, this);
    }
}

// Runs while the modal loop starts, before the overlay is visible, so the copy is clean.
void ScreenshotDialog::OnInitDialog(wxInitDialogEvent& event) {
    SetSize(GetScreenSize());
    FreezeScreen();
    event.Skip();
}

void ScreenshotDialog::FreezeScreen() {
    m_frozen = CaptureWholeScreen();
    m_screen = m_frozen.IsOk() ? m_frozen.GetSubBitmap(wxRect(m_frozen.GetSize()))
                               : wxBitmap(GetScreenSize(), 32);
    DrawHint();
}

void ScreenshotDialog::DrawHint() {
    wxMemoryDC dc(m_screen);
    const wxPoint anchor =
        GetParent() ? GetParent()->ClientToScreen(wxPoint(5, 5)) : wxPoint(5, 5);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(anchor, wxSize(475, 70));
    dc.SetTextForeground(*wxBLUE);
    dc.SetFont(ScaledForDisplay(GetFont(), DisplayScaleOf(this)));
    dc.DrawText(_("选框:按住左键并拖动"), anchor);
}

// While dragging the back buffer holds the frozen screen with the rubber band on top. Both
// are in screen pixels; the overlay shows the part under it.
void ScreenshotDialog::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxRect box = GetUpdateRegion().GetBox();
    wxMemoryDC source(m_backBuffer.IsOk() ? m_backBuffer : m_screen);
    dc.Blit(box.GetPosition(), box.GetSize(), &source, box.GetPosition() + GetScreenPosition());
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
    if (event.LeftDown()) {
        m_dragStart = wxGetMousePosition();
        m_dragged = false;
        SetCursor(wxCursor(wxCURSOR_CROSS));
    } else if (event.LeftUp()) {
        // The toolkit may merge the last movements into the release; its position counts.
        if (m_dragged) DragTo(ClientToScreen(event.GetPosition()));
        SetCursor(wxNullCursor);
        if (event.ControlDown()) {
            EndModal(wxID_APPLY);
        } else {
            QueueKeyDown(this, WXK_RETURN);
        }
    } else if (event.RightUp()) {
        QueueKeyDown(this, WXK_ESCAPE);
    } else if (event.Dragging()) {
        m_dragged = true;
        DragTo(ClientToScreen(event.GetPosition()));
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
    const wxString label = CoordinatesText(start.x, start.y, m_chosen.width, m_chosen.height);
    const wxSize text = buffer.GetTextExtent(label);
    buffer.SetBrush(*wxYELLOW_BRUSH);
    buffer.DrawRectangle(start.x, current.y + 3, text.x + 20, text.y + 5);
    buffer.DrawText(label, start.x + 5, current.y + 5);
    buffer.SetBrush(*wxTRANSPARENT_BRUSH);
    buffer.SetPen(wxPen(*wxRED, 2));
    buffer.DrawRectangle(start.x, start.y, current.x - start.x, current.y - start.y);
    buffer.SelectObject(wxNullBitmap);
    // GTK keeps only what a paint event draws, so the buffer reaches the window through one.
    Refresh(false);
    Update();
}
