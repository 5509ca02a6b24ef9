#pragma once

class wxDialog;
class wxSizer;

// The standard way out of a dialog: a Close button at the right end of a row of its own at the
// bottom of the sizer, which Escape presses too. Both end the dialog as its close box does.
void AddCloseButton(wxDialog* dialog, wxSizer* sizer);
