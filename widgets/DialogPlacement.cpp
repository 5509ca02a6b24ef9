/*
 * Puts a dialog over the main window, at the main window's placed position and with its current
 * size.
 */
#include "widgets/DialogPlacement.h"

#include <wx/window.h>

#include "platform/WindowPlacement.h"

const wxSize kMainWindowSize(510, 460);

void PlaceOver(wxWindow* dialog, const wxWindow* mainWindow) {
    dialog->SetPosition(PlacedPosition(*mainWindow));
    dialog->SetSize(mainWindow->GetSize());
}
