/*
 * Keeps the selection in screen pixels and converts it with the border's ScreenUnits whenever it
 * sizes or reads the border window. ShowBorder must come first: Step and FollowBorder do nothing
 * until a border exists. DestroyBorder or ForgetBorder brings back that state.
 */
#include "capture/SelectionBox.h"

#include <optional>

#include "base/BoxLadder.h"
#include "base/SelectionTexts.h"
#include "capture/BorderDialog.h"
#include "widgets/ScreenUnits.h"

bool SelectionBox::ShowBorder() {
    const bool useDefault = m_selection.IsEmpty();
    if (useDefault) m_selection = kDefaultBox;
    m_border = new BorderDialog(m_owner, wxString());
    // The pixel selection is converted to the border's own units, then sized and moved before the
    // border is shown.
    const wxRect units = ScreenUnits(m_border).ToUnits(m_selection);
    m_border->SetSize(units.GetSize());
    m_border->Move(units.GetPosition());
    m_border->Show();
    return useDefault;
}

// The step starts from the selection, not from the window's size: under a window manager a
// late answer to an earlier resize can still stand there.
bool SelectionBox::Step(bool enlarge, int cropMode) {
    if (!m_border) return false;
    const BoxSize current{m_selection.width, m_selection.height};
    const std::optional<BoxSize> next =
        enlarge ? EnlargedBox(cropMode, current) : ShrunkBox(cropMode, current);
    if (!next) return false;
    // When the ladder gives back the same size, nothing is resized, yet the step still counts as
    // done.
    if (!(*next == current)) {
        m_border->SetSize(ScreenUnits(m_border).ToUnits(wxSize(next->width, next->height)));
        m_selection.width = next->width;
        m_selection.height = next->height;
    }
    return true;
}

void SelectionBox::FollowBorder() {
    if (!m_border) return;
    // Both position and size come from the border window, converted back to pixels.
    m_selection = ScreenUnits(m_border).ToPixels(m_border->GetRect());
}

void SelectionBox::DestroyBorder() {
    if (!m_border) return;
    // The pointer is cleared so later calls see no border and do nothing.
    m_border->Destroy();
    m_border = nullptr;
}
