#pragma once

#include <wx/stattext.h>

// A dialog's one-line status: the text shows light red when it contains the word for error,
// and in the label's own colour otherwise.
class StatusLabel : public wxStaticText {
public:
    StatusLabel(wxWindow* parent, const wxString& name);

    // The text, already translated.
    void SetStatus(const wxString& text);

private:
    wxColour m_normalColour;
};
