/*
 * Builds the main window's left pane: six command buttons made from one table, laid out in a row,
 * with the square preview under them. The buttons are reached by their Command index, so the table
 * order and the enum order must agree. FitToButtonRow reads the export button's laid-out position,
 * so it is only meaningful after a layout has placed the row.
 */
#include "frame/CommandPane.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "base/Translate.h"
#include "widgets/ButtonFonts.h"
#include "widgets/PicturePanel.h"

namespace {

constexpr int kPreviewSide = 256;

}  // namespace

CommandPane::CommandPane(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel") {
    const wxSize big(64, 64);
    const wxSize small(32, 32);
    struct ButtonText {
        wxString label;
        wxString tip;
        const char* name;
        wxSize size;
    };
    // Indexed by Command, so the entries keep the enum order; each name becomes the button's
    // window name, and only the two step buttons get the small size.
    const ButtonText texts[kCommandCount] = {
        {_("选框"), _("选择截图区域"), "select", big}, {_("调框"), _("显示调整选框"), "adjust", big},
        {"+", _("放大选框"), "enlarge", small},        {"-", _("缩小选框"), "shrink", small},
        {_("截取"), _("截取图片"), "crop", big},       {_("导出"), _("导出图片"), "export", big},
    };
    for (int i = 0; i < kCommandCount; ++i) {
        const ButtonText& text = texts[i];
        m_buttons[i] = new wxButton(this, wxID_ANY, text.label, wxDefaultPosition, text.size,
                                    wxBU_EXACTFIT, wxDefaultValidator, text.name);
        m_buttons[i]->SetToolTip(text.tip);
    }

    // The enlarge and shrink buttons share one column: two 32-pixel buttons with 3-pixel borders
    // take 76 pixels, close to the 74 of a 64-pixel button with its 5-pixel border.
    auto* stepSizer = new wxBoxSizer(wxVERTICAL);
    stepSizer->Add(m_buttons[kEnlarge], wxSizerFlags().Border(wxALL, 3));
    stepSizer->Add(m_buttons[kShrink], wxSizerFlags().Border(wxALL, 3));
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    buttonRow->Add(m_buttons[kSelect], wxSizerFlags().Border(wxALL, 5));
    buttonRow->Add(m_buttons[kAdjust], wxSizerFlags().Border(wxALL, 5));
    buttonRow->Add(stepSizer, wxSizerFlags(0).Expand());
    buttonRow->Add(m_buttons[kCrop], wxSizerFlags().Border(wxALL, 5));
    buttonRow->Add(m_buttons[kExport], wxSizerFlags().Border(wxALL, 5));

    m_preview = new PicturePanel(this, wxSize(kPreviewSide, kPreviewSide),
                                 PicturePanel::Fit::ShrinkLongSide);
    m_preview->SetName("preview");
    auto* previewRow = new wxBoxSizer(wxVERTICAL);
    previewRow->Add(m_preview, wxSizerFlags().Border(wxALL, 5));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The button row takes the spare height; the preview row keeps its own.
    sizer->Add(buttonRow, wxSizerFlags(1).Expand());
    sizer->Add(previewRow, wxSizerFlags(0).Expand());
    SetSizer(sizer);
}

// Longer labels (English ones) would not fit the square buttons at the scaled size.
void CommandPane::ScaleButtonFonts() {
    ::ScaleButtonFonts({m_buttons[kSelect], m_buttons[kAdjust], m_buttons[kCrop],
                        m_buttons[kExport], m_buttons[kEnlarge], m_buttons[kShrink]},
                       this);
}

void CommandPane::FitToButtonRow() {
    const wxButton* last = m_buttons[kExport];
    // With the export button at x 300 and 64 wide, the minimum width becomes 369; the -1 leaves
    // the height free.
    SetMinSize(wxSize(last->GetPosition().x + last->GetSize().x + 5, -1));
}
