#pragma once

#include <wx/dnd.h>

// Accepts one dropped picture file on the main window's preview; it becomes the working image.
class PictaroDropTarget : public wxFileDropTarget {
public:
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;
};
