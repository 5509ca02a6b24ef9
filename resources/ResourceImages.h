#pragma once

#include <wx/iconbndl.h>
#include <wx/image.h>

// A picture compiled into the program; an invalid image when there is none by that name.
wxImage LoadResourceImage(const char* name);

// The window icon: the program's icon from 16 to 128 pixels. The 256-pixel one is left to the
// desktop launcher: window managers show window icons smaller, and GTK copies the largest one it
// is given to the X server twice at every start.
wxIconBundle LoadWindowIcons();
