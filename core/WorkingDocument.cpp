/*
 * Keeps one undo step: an edit that changes the picture saves the old one, and Undo restores it
 * once.
 */
#include "core/WorkingDocument.h"

#include "base/PictureCompare.h"

bool WorkingDocument::ApplyEdit(const wxBitmap& edited) {
    if (SamePicture(edited, m_image)) return false;
    m_undoImage = m_image;
    m_image = edited;
    return true;
}

bool WorkingDocument::Undo() {
    if (!m_undoImage.IsOk()) return false;
    m_image = m_undoImage;
    m_undoImage = wxBitmap();
    return true;
}
