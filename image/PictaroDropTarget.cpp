/*
 * Hands files dropped on the preview to the main window. The status is cleared, the files are
 * read, an accepted picture becomes the working image, and the read's status text is shown.
 */
#include "image/PictaroDropTarget.h"

#include <wx/app.h>

#include "frame/PictaroFrame.h"
#include "image/DroppedPicture.h"

bool PictaroDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) {
    auto* frame = dynamic_cast<PictaroFrame*>(wxTheApp->GetTopWindow());
    if (!frame) return false;
    frame->ShowStatus(wxString());
    const DroppedPicture dropped = ReadDroppedFiles(files, true);
    if (dropped.Accepted()) frame->AcceptNewPicture(wxBitmap(dropped.image));
    frame->ShowStatus(dropped.status);
    return dropped.Accepted();
}
