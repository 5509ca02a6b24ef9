#pragma once

#include <wx/arrstr.h>
#include <wx/image.h>
#include <wx/string.h>

// What a drop of files gives: the picture when it was taken, and the status text to show.
struct DroppedPicture {
    wxImage image;
    wxString status;

    bool Accepted() const { return image.IsOk(); }
};

// The checks of a file drop: exactly one file, an accepted extension (webp only when asked
// for), a picture that decodes within the size limits.
DroppedPicture ReadDroppedFiles(const wxArrayString& files, bool acceptWebP);
