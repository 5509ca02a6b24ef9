#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "base/SelectionRect.h"

// The crop rectangle of the editor: the box's aspect ratio across the picture's shorter side,
// sliding along its longer side.

// At the top left; empty when the box is.
wxRect InitialCropRect(const wxSize& picture, const SelectionRect& box);

struct CropDrag {
    wxRect crop;
    wxPoint last;  // the pointer position the next drag step is measured from
};

// One drag step from `last` to `pointer`: the rectangle follows along the longer side only and
// stops at the picture's edges; `last` is corrected by the same amount, so that the rectangle
// stays under the point where the pointer took hold of it.
CropDrag SlideCrop(const wxRect& crop, const wxSize& picture, const wxPoint& last,
                   const wxPoint& pointer);

// The part of the picture under the rectangle; an invalid image unless it lies inside.
wxImage CropPicture(const wxImage& picture, const wxRect& crop);
