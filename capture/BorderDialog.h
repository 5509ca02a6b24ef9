#pragma once

#include <wx/dialog.h>

// The movable selection frame: a borderless, always-on-top window of which only a red ring is
// on the screen, so the framed area shows through exactly. Its outer position and size are the
// selection; every change is reported to the parent with EVT_BORDER_MOVED, the closing with
// EVT_BORDER_CLOSED.
class BorderDialog : public wxDialog {
public:
    BorderDialog(wxWindow* parent, const wxString& title);

private:
    void OnShow(wxShowEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void UpdateShape();
    void OnMouse(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    void Step(int dx, int dy, bool resize);
    void NotifyMoved();
    void CloseBorder();

    // Takes the focus, the pointer and the keys: a top-level window without a focusable child
    // gets no key events on GTK.
    wxWindow* m_canvas = nullptr;
    wxPoint m_lastPointer;
};
