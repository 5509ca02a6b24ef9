#pragma once

#include "base/SelectionRect.h"

class BorderDialog;
class wxWindow;

// A window's selection rectangle, in screen pixels, and the on-screen border that moves and
// sizes it (the main window's, the text recognition window's).
// The border belongs to the owner window, which hears of its moves and closing through the
// border's program events and passes them on here.
class SelectionBox {
public:
    explicit SelectionBox(wxWindow* owner) : m_owner(owner) {}

    const SelectionRect& Selection() const { return m_selection; }
    void Select(const SelectionRect& selection) { m_selection = selection; }

    BorderDialog* Border() const { return m_border; }
    bool HasBorder() const { return m_border != nullptr; }

    // Shows the border over the selection. An empty selection becomes the default box first;
    // the result says whether it did.
    bool ShowBorder();
    // Sizes the border one step up or down the crop mode's ladder and makes the selection follow
    // it; false (nothing changes) without a border or for an unknown mode.
    bool Step(bool enlarge, int cropMode);
    // The selection takes the border's place and size.
    void FollowBorder();
    // The border has closed and destroyed itself.
    void ForgetBorder() { m_border = nullptr; }
    void DestroyBorder();

private:
    wxWindow* m_owner;
    SelectionRect m_selection;
    BorderDialog* m_border = nullptr;
};
