// Draws every built-in picture of the program from code and writes them as files, which the
// build then embeds. Runs during the build, so it uses image memory only and needs no display.

#include <wx/filename.h>
#include <wx/imagbmp.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>

#include "AppIcon.h"
#include "Canvas.h"
#include "HelpAnimation.h"
#include "SidePicture.h"

namespace {

const int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// The editor tiles this behind transparent pixels; its exact greys are part of the look.
wxImage Checkerboard() {
    const int side = 32, square = 8;
    Canvas canvas(side, side);
    for (int y = 0; y < side; y += square) {
        for (int x = 0; x < side; x += square) {
            const bool dark = (x / square + y / square) % 2 == 0;
            const wxColour grey = dark ? wxColour(102, 102, 102) : wxColour(153, 153, 153);
            canvas.Fill(Shape::Rect(wxRect2DDouble(x, y, square, square)), grey);
        }
    }
    return canvas.ToImage(false);
}

// The colour-pick cursor: its outline shows exactly the 32 x 32 patch that is sampled.
wxImage PickPointer() {
    const int side = 32;
    Canvas canvas(side, side);
    canvas.Fill(Shape::Outline(wxRect2DDouble(0, 0, side, side), 1), *wxBLACK);
    wxImage image = canvas.ToImage(true);
    // Kept for formats that store it; the program sets the hot spot itself as well.
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 15);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 15);
    return image;
}

bool SavePng(const wxImage& image, const wxString& path, wxString& error) {
    if (image.SaveFile(path, wxBITMAP_TYPE_PNG)) return true;
    error = "cannot write " + path;
    return false;
}

bool WriteAll(const wxString& folder, wxString& error) {
    if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
        error = "cannot create " + folder;
        return false;
    }
    const wxString base = folder + wxFILE_SEP_PATH;
    for (int size : kIconSizes) {
        if (!SavePng(AppIcon(size).Render(), base + wxString::Format("icon%d.png", size), error)) {
            return false;
        }
    }
    // The main window's pictures also at double density, for screens of twice the pixels.
    return HelpAnimation::Save(base + "help.gif", 1, error) &&
           HelpAnimation::Save(base + "help@2x.gif", 2, error) &&
           SavePng(SidePicture::Render(1), base + "side.png", error) &&
           SavePng(SidePicture::Render(2), base + "side@2x.png", error) &&
           SavePng(Checkerboard(), base + "background.png", error) &&
           SavePng(PickPointer(), base + "pointer.png", error);
}

}  // namespace

int main(int argc, char** argv) {
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk()) {
        std::fprintf(stderr, "resgen: cannot initialise wxWidgets\n");
        return 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: resgen <output folder>\n");
        return 2;
    }
    wxInitAllImageHandlers();
    wxString error;
    if (!WriteAll(wxString::FromUTF8(argv[1]), error)) {
        std::fprintf(stderr, "resgen: %s\n", static_cast<const char*>(error.utf8_str()));
        return 1;
    }
    return 0;
}
