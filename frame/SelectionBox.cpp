/*
 * Keeps the selected screen rectangle and the border window that shows it. The border opens at the
 * selection, and each FollowBorder call copies the border's current rectangle back into the
 * selection.
 */
#include "frame/SelectionBox.h"

#include <optional>

#include "base/BoxLadder.h"
#include "base/SelectionTexts.h"
#include "capture/BorderDialog.h"

bool SelectionBox::ShowBorder() {
    // An empty selection opens the border at the default box; a true result lets the caller tell
    // the user.
    const bool useDefault = m_selection.IsEmpty();
    if (useDefault) m_selection = kDefaultBox;
    m_border = new BorderDialog(m_owner, wxString());
    m_border->SetSize(m_selection.width, m_selection.height);
    m_border->Move(m_selection.x, m_selection.y);
    m_border->Show();
    return useDefault;
}

bool SelectionBox::Step(bool enlarge, int cropMode) {
    if (!m_border) return false;
    const wxSize size = m_border->GetSize();
    const BoxSize current{size.x, size.y};
    const std::optional<BoxSize> next =
        enlarge ? EnlargedBox(cropMode, current) : ShrunkBox(cropMode, current);
    // With no next size from the ladder for this crop mode, the border stays as it is and the
    // caller gets false.
    if (!next) return false;
    if (!(*next == current)) m_border->SetSize(next->width, next->height);
    FollowBorder();
    return true;
}

void SelectionBox::FollowBorder() {
    if (!m_border) return;
    const wxRect rect = m_border->GetRect();
    m_selection = {rect.x, rect.y, rect.width, rect.height};
}

void SelectionBox::DestroyBorder() {
    if (!m_border) return;
    // The pointer is cleared so that later calls on this box see no border.
    m_border->Destroy();
    m_border = nullptr;
}
