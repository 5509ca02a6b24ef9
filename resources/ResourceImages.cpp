/*
 * Decodes images compiled into the executable straight from memory, in any format wxWidgets
 * recognises, and gathers the icon sizes into one bundle for the window.
 */
#include "resources/ResourceImages.h"

#include <cstring>

#include <wx/mstream.h>

#include "resources/EmbeddedResources.h"

wxImage LoadResourceImage(const char* name) {
    const ResourceBytes bytes = FindEmbeddedResource(name);
    if (!bytes.data) return wxImage();
    wxMemoryInputStream stream(bytes.data, bytes.size);
    wxImage image;
    image.LoadFile(stream, wxBITMAP_TYPE_ANY);
    return image;
}

wxIconBundle LoadWindowIcons(double scale) {
    wxIconBundle icons;
    for (const char* name : {"ICON_16", "ICON_32", "ICON_64", "ICON_128", "ICON_256"}) {
        if (scale < 2 && std::strcmp(name, "ICON_256") == 0) continue;
        const wxImage image = LoadResourceImage(name);
        // A missing or undecodable size is skipped, so the bundle can hold fewer than the sizes
        // listed.
        if (!image.IsOk()) continue;
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(image));
        icons.AddIcon(icon);
    }
    return icons;
}
