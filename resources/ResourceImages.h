#pragma once

#include <wx/iconbndl.h>
#include <wx/image.h>

// A picture compiled into the program; an invalid image when there is none by that name.
wxImage LoadResourceImage(const char* name);

// The window icon: the program's icon from 16 to 128 pixels, and on a screen of double density
// (scale 2) also the 256-pixel one, each size the double of the one before and drawn on its own
// pixel grid. Otherwise the 256-pixel one is left to the desktop launcher: window managers show
// window icons smaller, and GTK copies the largest one it is given to the X server twice at
// every start.
wxIconBundle LoadWindowIcons(double scale);
