#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include "base/SelectionRect.h"

// The frozen full-screen overlay: it copies the screen when it opens, covers every monitor
// and lets the user drag out an area, in screen pixels. Ends with wxID_OK (Enter, left
// release), wxID_CANCEL (Escape, right release) or wxID_APPLY (left release with Ctrl), which
// callers treat as no selection.
class ScreenshotDialog : public wxDialog {
public:
    ScreenshotDialog(wxWindow* parent, const wxString& title);

    const SelectionRect& ChosenArea() const { return m_chosen; }
    // The screen as it was when the overlay opened, without the hint: what the user framed.
    const wxBitmap& FrozenScreen() const { return m_frozen; }

    bool Show(bool show = true) override;

private:
    void OnShow(wxShowEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMouse(wxMouseEvent& event);

    void TakeKeyboard();
    void FreezeScreen();
    void DrawHint();
    // Text is drawn in screen pixels at the size the rest of the display shows it.
    wxFont TextFont() const;
    // The rubber band from the drag start to `current`, both in screen pixels.
    void DragTo(const wxPoint& current);

    // Takes the focus, the pointer and the keys: a top-level window without a focusable child
    // gets no key events on GTK.
    wxWindow* m_canvas = nullptr;
    wxTimer m_keyboardTimer;
    double m_scale = 1.0;
    wxBitmap m_frozen;
    wxBitmap m_screen;
    wxBitmap m_backBuffer;
    wxPoint m_dragStart;
    bool m_dragged = false;
    SelectionRect m_chosen;
};
