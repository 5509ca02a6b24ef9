#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include "base/SelectionRect.h"

// The frozen full-screen overlay: it copies the display when it opens and lets the user drag
// out an area. Ends with wxID_OK (Enter, left release), wxID_CANCEL (Escape, right release)
// or wxID_APPLY (left release with Ctrl), which callers treat as no selection.
class ScreenshotDialog : public wxDialog {
public:
    ScreenshotDialog(wxWindow* parent, const wxString& title);

    const SelectionRect& ChosenArea() const { return m_chosen; }
    // The display as it was when the overlay opened, without the hint: what the user framed.
    const wxBitmap& FrozenScreen() const { return m_frozen; }

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMouse(wxMouseEvent& event);

    void FreezeScreen();
    void DrawHint();
    // The rubber band from the drag start to `current`, both in screen pixels.
    void DragTo(const wxPoint& current);

    wxBitmap m_frozen;
    wxBitmap m_screen;
    wxBitmap m_backBuffer;
    wxPoint m_dragStart;
    bool m_dragged = false;
    SelectionRect m_chosen;
};
