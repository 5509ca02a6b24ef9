/*
 * Moves a simulated pointer to the control's centre on screen, lets events run, clicks, then lets
 * events run again.
 */
#include "tests/support/DialogControls.h"

#include <wx/uiaction.h>

#include "tests/support/GuiWait.h"

void ClickWithPointer(const wxWindow* control) {
    wxUIActionSimulator input;
    input.MouseMove(control->GetScreenRect().GetPosition() + control->GetSize() / 2);
    PumpEvents(30);
    input.MouseClick();
    PumpEvents(30);
}
