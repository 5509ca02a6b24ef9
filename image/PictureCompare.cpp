#include "image/PictureCompare.h"

// Placeholder until the editor work lands.
bool SamePicture(const wxBitmap&, const wxBitmap&) { return true; }
