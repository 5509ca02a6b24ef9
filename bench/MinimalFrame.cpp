// The smallest program of the same toolkit that shows a frame: the start-up reference.
#include <wx/app.h>
#include <wx/frame.h>

class MinimalApp : public wxApp {
public:
    bool OnInit() override {
        (new wxFrame(nullptr, wxID_ANY, "Pictaro", wxDefaultPosition, wxSize(510, 460)))->Show();
        return true;
    }
};

wxIMPLEMENT_APP(MinimalApp);
