#include "widgets/CloseButton.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include "base/Translate.h"

void AddCloseButton(wxDialog* dialog, wxSizer* sizer) {
    auto* close = new wxButton(dialog, wxID_CLOSE, _("关闭"), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "close");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    row->Add(close, wxSizerFlags().Border(wxALL, 5));
    sizer->Add(row, wxSizerFlags().Expand());
    // The toolkit ends the dialog with wxID_CANCEL for the escape button, as for its close box.
    dialog->SetEscapeId(wxID_CLOSE);
}
