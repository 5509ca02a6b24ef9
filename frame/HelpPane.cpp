/*
 * Builds the main window's right pane: a vertical line, then a column with the animation at the
 * top, a stretch spacer, and the side picture at the bottom. LoadPictures chooses the
 * double-density or normal animation by the content scale factor. It loads the animation from its
 * file, or writes the embedded GIF to that file and loads it from there. It then sets the side
 * picture as a bundle of the normal bitmap and, when present, the dense one.
 */
#include "frame/HelpPane.h"

#include <utility>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/wfstream.h>

#include "core/ProgramPaths.h"
#include "resources/EmbeddedResources.h"
#include "resources/ResourceImages.h"
#include "widgets/AnimationPanel.h"
#include "widgets/PicturePanel.h"

namespace {

constexpr int kSidePictureHeight = 256;

// Screens of double density (or more) get the pictures drawn for them.
bool IsDense(const wxWindow* window) { return window->GetContentScaleFactor() >= 2; }

// An unopenable file fails here without Load being called.
bool LoadFrom(AnimationPanel& animation, const wxString& file, double density) {
    wxFileInputStream stream(file);
    return stream.IsOk() && animation.Load(stream, density);
}

}  // namespace

HelpPane::HelpPane(wxWindow* parent, std::function<void()> onAnimationClick)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel") {
    m_animation = new AnimationPanel(this, wxSize(144, 81));
    // At its own size: stretched to the area's width it would be blurred at any density.
    m_sidePicture = new PicturePanel(this, wxSize(-1, kSidePictureHeight),
                                     PicturePanel::Fit::Centred);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_animation, wxSizerFlags().Expand().Border(wxALL, 5));
    column->AddStretchSpacer(1);
    column->Add(m_sidePicture, wxSizerFlags().Expand().Border(wxALL, 5));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL),
               wxSizerFlags(0).Expand().Border(wxALL, 1));
    sizer->Add(column, wxSizerFlags(1).Expand());
    SetSizer(sizer);

    // The callback is moved into the handler and checked on every release, so an empty one does
    // nothing; Skip lets the release reach the panel's own handling too.
    m_animation->Bind(wxEVT_LEFT_UP, [click = std::move(onAnimationClick)](wxMouseEvent& event) {
        if (click) click();
        event.Skip();
    });
}

void HelpPane::LoadPictures(const ProgramPaths& paths) {
    if (IsDense(this)) {
        LoadAnimation(paths.DenseHelpAnimationFile(), "IDR_HELPGIF_2X", 2);
    } else {
        LoadAnimation(paths.HelpAnimationFile(), "IDR_HELPGIF", 1);
    }
    DrawSidePicture();
}

void HelpPane::PlayAnimation() { m_animation->Play(); }

void HelpPane::LoadAnimation(const wxString& file, const char* resource, double density) {
    // An existing, loadable file is used as it is; otherwise the embedded copy overwrites it, so a
    // damaged file is replaced.
    if (wxFileExists(file) && LoadFrom(*m_animation, file, density)) return;
    const ResourceBytes gif = FindEmbeddedResource(resource);
    // Without the embedded resource the animation stays empty.
    if (!gif.data) return;
    wxFile out;
    // A short write leaves the animation unloaded rather than loading a partial file.
    if (out.Create(file, true) && out.Write(gif.data, gif.size) == gif.size) {
        // Closed before reading, so the stream opened by LoadFrom sees the whole written file.
        out.Close();
        LoadFrom(*m_animation, file, density);
    }
}

void HelpPane::DrawSidePicture() {
    const wxImage side = LoadResourceImage("IDB_SideImage");
    const wxImage dense = LoadResourceImage("IDB_SideImage_2X");
    // Without the normal picture nothing is shown, even when the dense one loaded.
    if (!side.IsOk()) return;
    m_sidePicture->SetPicture(dense.IsOk()
                                  ? wxBitmapBundle::FromBitmaps(wxBitmap(side), wxBitmap(dense))
                                  : wxBitmapBundle::FromBitmap(wxBitmap(side)));
}
