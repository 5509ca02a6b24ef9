#pragma once

// Starts the desktop's font set-up (fontconfig, through Pango) now, on the thread Pango keeps
// for it, so that it overlaps the program's own start instead of holding up the first text the
// window lays out. Call it on the GUI thread: Pango's default font map is one per thread.
void StartFontSetup();
