#include "widgets/StatusLabel.h"

#include "base/Translate.h"
#include "widgets/StatusColour.h"

StatusLabel::StatusLabel(wxWindow* parent, const wxString& name)
    // A fixed width, so that a long message does not lay the whole dialog out again.
    : wxStaticText(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                   wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END, name),
      m_normalColour(GetForegroundColour()) {}

void StatusLabel::SetStatus(const wxString& text) {
    ApplyStatusColour(this, text, _("错误"), m_normalColour, false);
    SetLabel(text);
}
