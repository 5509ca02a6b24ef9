/*
 * Holds the editor's picture, target box and mode, and hands each mode's work to the crop, zoom
 * and transparency helpers along with the stored settings. Enter places the crop rectangle that
 * DragCrop then moves, and resets zoom and pan. ConfirmedPicture picks the helper for the current
 * mode.
 */
#include "base/EditorState.h"

#include "base/CropFrame.h"
#include "base/Transparency.h"
#include "base/ZoomFrame.h"

wxSize EditorState::PictureSize() const {
    // An unloaded picture counts as 0 by 0, which makes InitialCropRect return an empty rectangle.
    return m_picture.IsOk() ? m_picture.GetSize() : wxSize(0, 0);
}

void EditorState::Enter(Mode mode) {
    m_mode = mode;
    if (mode == kCrop) m_crop = InitialCropRect(PictureSize(), m_box);
    if (mode == kZoom) {
        m_zoom = 1.0f;
        m_pan = wxPoint(0, 0);
    }
}

wxPoint EditorState::DragCrop(const wxPoint& last, const wxPoint& pointer) {
    const CropDrag drag = SlideCrop(m_crop, PictureSize(), last, pointer);
    m_crop = drag.crop;
    // Callers pass this back as `last` on the next drag step.
    return drag.last;
}

void EditorState::ChangeZoom(float zoomChange, const wxPoint& panChange) {
    m_zoom = NextZoom(m_zoom, zoomChange);
    m_pan += panChange;
}

wxImage EditorState::ZoomedPicture() const {
    return FrameZoomedPicture(m_picture, m_zoom, m_pan, wxSize(m_box.width, m_box.height));
}

wxImage EditorState::TransparentPicture() const {
    return MakePickedColoursTransparent(m_picture, m_picked, m_offset);
}

wxImage EditorState::ConfirmedPicture() const {
    if (!m_picture.IsOk()) return wxImage();
    switch (m_mode) {
        case kCrop:
            return CropPicture(m_picture, m_crop);
        case kZoom:
            return ZoomedPicture();
        case kTransparent:
            return TransparentPicture();
        case kView:
            break;
    }
    return wxImage();
}
