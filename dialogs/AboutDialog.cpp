/*
 * Builds the about dialog's whole layout in its constructor. From top to bottom it shows the
 * program name, version and system description, then a line naming the toolkit, then the contact
 * line with a link that opens the given support page. Private helpers each build one part as a
 * sizer, and the parts are stacked vertically with static lines between them. The close button
 * comes last. Every item shares the same 5-pixel border from Item.
 */
#include "dialogs/AboutDialog.h"

#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "base/Translate.h"
#include "base/VersionText.h"
#include "widgets/BlueLabel.h"
#include "widgets/CloseButton.h"
#include "widgets/WebLink.h"

namespace {

// Point size of the program name's font at the top of the dialog.
constexpr int kNamePointSize = 25;
// Width given to the empty footer text, so that the footer row asks for at least this much room.
constexpr int kFooterWidth = 482;

wxSizerFlags Item() {
    // Shared spacing: every item keeps a 5-pixel border on all sides.
    return wxSizerFlags().Border(wxALL, 5);
}

}  // namespace

AboutDialog::AboutDialog(const wxString& supportPage, wxWindow* parent, wxWindowID id,
                         const wxString& title, const wxPoint& pos, const wxSize& size,
                         long style)
    : wxDialog(parent, id, title, pos, size, style) {
    // Items appear on screen in the order they are added here. The stretch spacer before the
    // footer takes any spare height.
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(BuildInformationBlock(), Item().Proportion(1).Expand());
    top->Add(new wxStaticLine(this), Item().Expand());
    auto* toolkitRow = new wxBoxSizer(wxHORIZONTAL);
    toolkitRow->Add(new wxStaticText(this, wxID_ANY, _("基于 wx 界面库构建")),
                    Item().CentreVertical());
    top->Add(toolkitRow, Item().Proportion(1));
    top->Add(new wxStaticLine(this), Item().Expand());
    top->Add(BuildSupportBlock(supportPage), Item().Proportion(1).Expand());
    top->AddStretchSpacer();
    auto* footerRow = new wxBoxSizer(wxHORIZONTAL);
    footerRow->Add(
        new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(kFooterWidth, -1)),
        Item().CentreVertical());
    top->Add(footerRow, Item().CentreHorizontal());
    AddCloseButton(this, top);
    SetSizer(top);
    // Lays out the children now that the sizer is set, before the dialog is centred on the screen.
    Layout();
    CentreOnScreen();
}

wxSizer* AboutDialog::BuildInformationBlock() {
    auto* block = new wxBoxSizer(wxVERTICAL);
    wxStaticText* name =
        CreateBlueLabel(this, "Pictaro", wxALIGN_CENTRE_HORIZONTAL, "product_name");
    // Replaces the label's font with a 25-point font of the default family. The window name given
    // above lets the label be found by name.
    name->SetFont(wxFont(wxFontInfo(kNamePointSize).Family(wxFONTFAMILY_DEFAULT)));
    block->Add(name, Item().Expand());
    block->Add(LabelledValue(_("版本:"),
                             new wxStaticText(this, wxID_ANY, kPictaroVersion, wxDefaultPosition,
                                              wxDefaultSize, 0, "version_value")),
               Item().Proportion(1));
    block->Add(
        LabelledValue(_("系统:"), new wxStaticText(this, wxID_ANY, wxGetOsDescription(), wxDefaultPosition,
                                                   wxDefaultSize, 0, "system_value")),
        Item().Proportion(1));
    block->Add(
        CreateBlueLabel(this, _("还请推荐给小伙伴呦！^_^"), wxALIGN_CENTRE_HORIZONTAL, "recommend"),
        Item().Expand());
    return block;
}

// Puts a label and its value side by side in one horizontal row. The caller creates the value
// window with this dialog as its parent.
wxSizer* AboutDialog::LabelledValue(const wxString& label, wxStaticText* value) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, label), Item());
    row->Add(value, Item());
    return row;
}

wxSizer* AboutDialog::BuildSupportBlock(const wxString& supportPage) {
    auto* block = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("联系作者: support@pictaro.app")), Item());
    // Pushes the link to the right end of the row, away from the contact text.
    row->AddStretchSpacer();
    row->Add(CreateWebLink(this, _("支持我"), supportPage, "support_link"), Item());
    block->Add(row, Item().Proportion(1).Expand());
    return block;
}
