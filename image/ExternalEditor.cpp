#include "image/ExternalEditor.h"

// Placeholder until the external-editor work lands.
ExternalEditResult EditInExternalEditor(const wxBitmap&, const PictaroConfig&,
                                        const std::function<void(const wxString&)>&) {
    return {};
}
