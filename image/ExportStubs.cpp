// Placeholder until the export work lands.
#include "image/MultiSizeExport.h"
#include "image/SingleExport.h"

wxString ExportSingleImage(const wxBitmap&, const PictaroConfig&) { return wxString(); }
wxString ExportMultipleSizes(const wxBitmap&, const PictaroConfig&) { return wxString(); }
