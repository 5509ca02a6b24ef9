#include "widgets/DialogPlacement.h"

#include <wx/window.h>

const wxSize kMainWindowSize(510, 460);

void PlaceOver(wxWindow* dialog, const wxWindow* mainWindow) {
    dialog->SetPosition(mainWindow->GetPosition());
    dialog->SetSize(mainWindow->GetSize());
}
