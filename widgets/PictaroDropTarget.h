#pragma once

#include <functional>

#include <wx/dnd.h>

#include "core/DroppedPicture.h"

// Takes files dropped on a picture area through the drop checks and hands the outcome (status
// text, and the picture when one was taken) to the window that owns the area.
class PictaroDropTarget : public wxFileDropTarget {
public:
    using Handler = std::function<void(const DroppedPicture&)>;

    PictaroDropTarget(bool acceptWebP, Handler handler);

    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

private:
    bool m_acceptWebP;
    Handler m_handler;
};
