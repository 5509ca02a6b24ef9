#include "frame/HelpPane.h"

#include <utility>

#include <wx/animate.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "resources/EmbeddedResources.h"
#include "resources/ResourceImages.h"
#include "widgets/PicturePanel.h"

namespace {

constexpr int kSidePictureHeight = 256;

}  // namespace

HelpPane::HelpPane(wxWindow* parent, std::function<void()> onAnimationClick)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel") {
    m_animation = new wxAnimationCtrl(this, wxID_ANY, wxNullAnimation, wxDefaultPosition,
                                      wxSize(144, 81));
    m_sidePicture = new PicturePanel(this, wxSize(-1, kSidePictureHeight),
                                     PicturePanel::Fit::FillWidth);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_animation, wxSizerFlags().Expand().Border(wxALL, 5));
    column->AddStretchSpacer(1);
    column->Add(m_sidePicture, wxSizerFlags().Expand().Border(wxALL, 5));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL),
               wxSizerFlags(0).Expand().Border(wxALL, 1));
    sizer->Add(column, wxSizerFlags(1).Expand());
    SetSizer(sizer);

    m_animation->Bind(wxEVT_LEFT_UP, [click = std::move(onAnimationClick)](wxMouseEvent& event) {
        if (click) click();
        event.Skip();
    });
}

void HelpPane::LoadPictures(const wxString& animationFile) {
    LoadAnimation(animationFile);
    DrawSidePicture();
}

void HelpPane::PlayAnimation() { m_animation->Play(); }

void HelpPane::LoadAnimation(const wxString& file) {
    if (wxFileExists(file) && m_animation->LoadFile(file)) return;
    const ResourceBytes gif = FindEmbeddedResource("IDR_HELPGIF");
    if (!gif.data) return;
    wxFile out;
    if (out.Create(file, true) && out.Write(gif.data, gif.size) == gif.size) {
        out.Close();
        m_animation->LoadFile(file);
    }
}

void HelpPane::DrawSidePicture() {
    const wxImage side = LoadResourceImage("IDB_SideImage");
    if (side.IsOk()) m_sidePicture->SetPicture(wxBitmap(side));
}
