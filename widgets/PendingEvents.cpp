/*
 * Runs the active event loop's pending events of every category except user input; when no loop is
 * active, nothing runs.
 */
#include "widgets/PendingEvents.h"

#include <wx/evtloop.h>

void ProcessEventsExceptInput() {
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
        loop->YieldFor(wxEVT_CATEGORY_ALL & ~wxEVT_CATEGORY_USER_INPUT);
    }
}
