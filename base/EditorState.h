#pragma once

#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "base/ColourTable.h"
#include "base/SelectionRect.h"

// What the built-in editor is doing, without its window: the picture, the box it works
// towards, the mode with its settings, and the picture that Confirm gives.
class EditorState {
public:
    enum Mode { kView = 0, kCrop = 1, kZoom = 2, kTransparent = 3 };

    void SetPicture(const wxImage& picture) { m_picture = picture; }
    const wxImage& Picture() const { return m_picture; }
    wxSize PictureSize() const;
    void SetBox(const SelectionRect& box) { m_box = box; }
    const SelectionRect& Box() const { return m_box; }

    Mode CurrentMode() const { return m_mode; }
    // Starts a mode afresh: the crop rectangle at the top left, zoom 1 without panning.
    void Enter(Mode mode);

    const wxRect& CropRect() const { return m_crop; }
    // One drag step of the crop rectangle from `last` to `pointer`; the position the next step
    // is measured from.
    wxPoint DragCrop(const wxPoint& last, const wxPoint& pointer);

    float Zoom() const { return m_zoom; }
    const wxPoint& Pan() const { return m_pan; }
    void ChangeZoom(float zoomChange, const wxPoint& panChange);
    // The box's contents at the current zoom and pan.
    wxImage ZoomedPicture() const;

    const std::vector<Rgb>& Picked() const { return m_picked; }
    void SetPicked(std::vector<Rgb> colours) { m_picked = std::move(colours); }
    int Offset() const { return m_offset; }
    void SetOffset(int offset) { m_offset = offset; }
    // The picture with the picked colours cleared within the offset.
    wxImage TransparentPicture() const;

    // The result of the current mode; invalid in view mode or when there is nothing to give.
    wxImage ConfirmedPicture() const;

private:
    wxImage m_picture;
    SelectionRect m_box;
    Mode m_mode = kView;
    wxRect m_crop;
    float m_zoom = 1.0f;
    wxPoint m_pan;
    std::vector<Rgb> m_picked;
    int m_offset = 0;
};
