#pragma once

#include <wx/iconbndl.h>
#include <wx/image.h>

// A picture compiled into the program; an invalid image when there is none by that name.
wxImage LoadResourceImage(const char* name);

// The window icon in every size the program carries.
wxIconBundle LoadProgramIcons();
