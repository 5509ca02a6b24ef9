#include "dialogs/AboutDialog.h"

#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "base/VersionText.h"
#include "base/Translate.h"
#include "widgets/LinkText.h"
#include "base/SystemVersionCheck.h"
#include "platform/WebAddress.h"

namespace {

constexpr int kNamePointSize = 25;
constexpr int kFooterWidth = 482;

wxSizerFlags Item() {
    return wxSizerFlags().Border(wxALL, 5);
}

// The system description, with a warning when it is older than the tested bound.
wxString SystemText() {
    int major = 0;
    int minor = 0;
    int build = 0;
    const wxOperatingSystemId os = wxGetOsVersion(&major, &minor, &build);
    wxString text = wxGetOsDescription();
    if (WarnsOfOldSystem(os, major, build)) {
        text +=
            " " + wxString::Format(_("(版本小于 %d.%d.%d 功能可能不支持)"), major, minor, build);
    }
    return text;
}

wxStaticText* BlueText(wxWindow* parent, const wxString& text, long style, const wxString& name) {
    auto* label =
        new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style, name);
    label->SetForegroundColour(*wxBLUE);
    return label;
}

}  // namespace

AboutDialog::AboutDialog(const wxString& supportPage, wxWindow* parent, wxWindowID id,
                         const wxString& title, const wxPoint& pos, const wxSize& size,
                         long style)
    : wxDialog(parent, id, title, pos, size, style) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(BuildInformationBlock(), Item().Proportion(1).Expand());
    top->Add(new wxStaticLine(this), Item().Expand());
    auto* toolkitRow = new wxBoxSizer(wxHORIZONTAL);
    toolkitRow->Add(new wxStaticText(this, wxID_ANY, "Linked against WxWidget"),
                    Item().CentreVertical());
    top->Add(toolkitRow, Item().Proportion(1));
    top->Add(new wxStaticLine(this), Item().Expand());
    top->Add(BuildSupportBlock(), Item().Proportion(1).Expand());
    top->AddStretchSpacer();
    auto* footerRow = new wxBoxSizer(wxHORIZONTAL);
    footerRow->Add(
        new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(kFooterWidth, -1)),
        Item().CentreVertical());
    top->Add(footerRow, Item().CentreHorizontal());
    SetSizer(top);
    Layout();
    CentreOnScreen();
    m_support->Bind(wxEVT_LEFT_UP,
                    [supportPage](wxMouseEvent&) { OpenWebAddress(supportPage); });
}

wxSizer* AboutDialog::BuildInformationBlock() {
    auto* block = new wxBoxSizer(wxVERTICAL);
    wxStaticText* name = BlueText(this, "Pictaro", wxALIGN_CENTRE_HORIZONTAL, "product_name");
    name->SetFont(wxFont(wxFontInfo(kNamePointSize).Family(wxFONTFAMILY_DEFAULT)));
    block->Add(name, Item().Expand());
    block->Add(LabelledValue(_("版本:"),
                             new wxStaticText(this, wxID_ANY, kPictaroVersion, wxDefaultPosition,
                                              wxDefaultSize, 0, "version_value")),
               Item().Proportion(1));
    block->Add(
        LabelledValue(_("系统:"), new wxStaticText(this, wxID_ANY, SystemText(), wxDefaultPosition,
                                                   wxDefaultSize, 0, "system_value")),
        Item().Proportion(1));
    block->Add(BlueText(this, _("还请推荐给小伙伴呦！^_^"), wxALIGN_CENTRE_HORIZONTAL, "recommend"),
               Item().Expand());
    return block;
}

wxSizer* AboutDialog::LabelledValue(const wxString& label, wxStaticText* value) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, label), Item());
    row->Add(value, Item());
    return row;
}

wxSizer* AboutDialog::BuildSupportBlock() {
    auto* block = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("联系作者: support@pictaro.app")), Item());
    row->AddStretchSpacer();
    m_support = CreateLinkText(this, "Support Me", "support_link");
    row->Add(m_support, Item());
    block->Add(row, Item().Proportion(1).Expand());
    return block;
}
