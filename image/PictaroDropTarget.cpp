#include "image/PictaroDropTarget.h"

// Placeholder until the drop work lands.
bool PictaroDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString&) { return false; }
