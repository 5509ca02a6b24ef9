#include "capture/BorderDialog.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/region.h>
#include <wx/utils.h>

#include "core/ProgramEvents.h"
#include "widgets/KeyEvents.h"

namespace {

constexpr int kOutlineWidth = 5;
constexpr int kMinimumSide = 5;

}  // namespace

BorderDialog::BorderDialog(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxBORDER_NONE | wxWANTS_CHARS | wxSTAY_ON_TOP | wxFRAME_SHAPED) {
    m_canvas = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxBORDER_NONE | wxWANTS_CHARS, "border");
    m_canvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
    Centre();
    Bind(wxEVT_SHOW, &BorderDialog::OnShow, this);
    Bind(wxEVT_SIZE, &BorderDialog::OnSize, this);
    // A close request from the window manager (Alt+F4) ends the border as Escape does, instead
    // of hiding a border the main window still counts on.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { CloseBorder(); });
    m_canvas->Bind(wxEVT_PAINT, &BorderDialog::OnPaint, this);
    m_canvas->Bind(wxEVT_LEFT_DOWN, &BorderDialog::OnMouse, this);
    m_canvas->Bind(wxEVT_MOTION, &BorderDialog::OnMouse, this);
    m_canvas->Bind(wxEVT_LEFT_DCLICK, &BorderDialog::OnMouse, this);
    m_canvas->Bind(wxEVT_KEY_DOWN, &BorderDialog::OnKeyDown, this);
}

void BorderDialog::OnShow(wxShowEvent& event) {
    if (event.IsShown()) {
        UpdateShape();
        m_canvas->SetFocus();
    }
    event.Skip();
}

void BorderDialog::OnSize(wxSizeEvent& event) {
    UpdateShape();
    m_canvas->Refresh();
    event.Skip();
}

// Only the ring is the window: inside it the screen shows exactly, with or without a
// compositing manager. (Whole-window opacity would dim the ring to maroon without one, and
// tint the framed area with one.)
void BorderDialog::UpdateShape() {
    if (!IsShown()) return;
    const wxSize size = GetSize();
    wxRegion ring(0, 0, size.x, size.y);
    if (size.x > 2 * kOutlineWidth && size.y > 2 * kOutlineWidth) {
        ring.Subtract(wxRect(kOutlineWidth, kOutlineWidth, size.x - 2 * kOutlineWidth,
                             size.y - 2 * kOutlineWidth));
    }
    SetShape(ring);
}

// The shape leaves only the ring of the window, so all of it is red.
void BorderDialog::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(m_canvas);
    dc.SetBackground(*wxRED_BRUSH);
    dc.Clear();
}

void BorderDialog::OnMouse(wxMouseEvent& event) {
    if (event.LeftDClick()) {
        // Closes through the key handler, exactly as Enter does.
        QueueKeyDown(m_canvas, WXK_RETURN);
        return;
    }
    if (event.LeftDown()) {
        m_lastPointer = wxGetMousePosition();
        return;
    }
    if (event.Dragging()) {
        const wxPoint current = wxGetMousePosition();
        const wxPoint position = GetPosition() + (current - m_lastPointer);
        Move(std::max(0, position.x), std::max(0, position.y));
        m_lastPointer = current;
        NotifyMoved();
    }
}

void BorderDialog::OnKeyDown(wxKeyEvent& event) {
    const bool resize = event.ControlDown();
    switch (event.GetKeyCode()) {
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
        case WXK_ESCAPE:
            CloseBorder();
            break;
        case WXK_LEFT:
            Step(-1, 0, resize);
            break;
        case WXK_RIGHT:
            Step(1, 0, resize);
            break;
        case WXK_UP:
            Step(0, -1, resize);
            break;
        case WXK_DOWN:
            Step(0, 1, resize);
            break;
        default:
            break;
    }
}

// Keyboard moves are not clamped: they may take the box past the screen's top-left corner.
void BorderDialog::Step(int dx, int dy, bool resize) {
    if (!resize) {
        Move(GetPosition() + wxPoint(dx, dy));
        NotifyMoved();
        return;
    }
    const wxSize size = GetSize() + wxSize(dx, dy);
    if ((dx != 0 && size.x > kMinimumSide) || (dy != 0 && size.y > kMinimumSide)) SetSize(size);
    NotifyMoved();
    m_canvas->Refresh();
}

void BorderDialog::NotifyMoved() {
    if (!GetParent()) return;
    auto* moved = new wxCommandEvent(EVT_BORDER_MOVED, GetId());
    moved->SetEventObject(this);
    wxQueueEvent(GetParent(), moved);
}

void BorderDialog::CloseBorder() {
    if (IsBeingDeleted()) return;
    if (GetParent()) wxQueueEvent(GetParent(), new wxCommandEvent(EVT_BORDER_CLOSED, GetId()));
    Destroy();
}
