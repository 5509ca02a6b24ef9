#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// The main window's size; the dialogs it opens are made with it too.
extern const wxSize kMainWindowSize;

// A dialog of the main window opens over it: at its position, with its size.
void PlaceOver(wxWindow* dialog, const wxWindow* mainWindow);
