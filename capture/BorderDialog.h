#pragma once

#include <wx/dialog.h>

// The movable selection frame: a borderless, always-on-top, half-transparent window outlined
// in red. Its outer position and size are the selection; every change is reported to the
// parent with EVT_BORDER_MOVED, the closing with EVT_BORDER_CLOSED.
class BorderDialog : public wxDialog {
public:
    BorderDialog(wxWindow* parent, const wxString& title);

    // Partly transparent while shown; fully opaque only to force a clean repaint.
    static constexpr int kAlpha = 100;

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

    wxPoint m_lastPointer;
};
