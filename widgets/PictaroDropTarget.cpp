/*
 * Passes dropped files through ReadDroppedFiles and hands each outcome to the stored handler.
 */
#include "widgets/PictaroDropTarget.h"

#include <utility>

PictaroDropTarget::PictaroDropTarget(bool acceptWebP, Handler handler)
    : m_acceptWebP(acceptWebP), m_handler(std::move(handler)) {}

bool PictaroDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) {
    const DroppedPicture dropped = ReadDroppedFiles(files, m_acceptWebP);
    m_handler(dropped);
    // The handler runs for refused drops too, so it can show their status; the return value tells
    // the toolkit whether the drop was taken.
    return dropped.Accepted();
}
