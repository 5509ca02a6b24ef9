#pragma once

#include <wx/bitmap.h>

// The picture every image command works on, and the one step of undo that the built-in
// editor's changes leave behind.
class WorkingDocument {
public:
    const wxBitmap& Image() const { return m_image; }
    const wxBitmap& UndoImage() const { return m_undoImage; }
    bool HasImage() const { return m_image.IsOk(); }
    bool CanUndo() const { return m_undoImage.IsOk(); }

    // A new picture (capture, paste, drop, outside editor). The undo step stays as it was.
    void Replace(const wxBitmap& picture) { m_image = picture; }

    // A change made in the built-in editor: the picture before it becomes the undo step.
    // False, and nothing changes, when the edited picture is the same as the current one.
    bool ApplyEdit(const wxBitmap& edited);

    // Back to the picture before the last edit, once; false when there is no step to undo.
    bool Undo();

private:
    wxBitmap m_image;
    wxBitmap m_undoImage;
};
