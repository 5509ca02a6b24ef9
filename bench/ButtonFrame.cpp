// The reference frame with one labelled button: what the first text widget alone costs the
// toolkit (theme, fonts, text layout). Not a goal; it helps to read the start-up comparison.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>

class ButtonApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Pictaro", wxDefaultPosition, wxSize(510, 460));
        new wxButton(frame, wxID_ANY, "Select", wxDefaultPosition, wxSize(64, 64));
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(ButtonApp);
