#include "platform/FontSetup.h"

#include <dlfcn.h>

void StartFontSetup() {
    // Creating Pango's default font map is what starts its fontconfig thread; GTK asks for the
    // same map later and then finds the configuration loaded, or still loading, instead of
    // starting it only then. GTK has loaded Pango already, so the function is looked up rather
    // than linked, which keeps Pango's development files out of the build.
    using GetDefaultFontMap = void* (*)();
    const auto getDefault = reinterpret_cast<GetDefaultFontMap>(
        dlsym(RTLD_DEFAULT, "pango_cairo_font_map_get_default"));
    if (getDefault) getDefault();
}
