#include "frame/CommandPane.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>

#include "base/FontScale.h"
#include "base/Translate.h"
#include "widgets/DisplayFont.h"
#include "widgets/PicturePanel.h"

namespace {

constexpr int kPreviewSide = 256;
constexpr int kButtonPadding = 8;
constexpr double kSmallestButtonPoints = 6;

// The factor that makes every label fit its button with `font`: 1 when they all fit already.
double LabelsFitFactor(const std::array<wxButton*, CommandPane::kCommandCount>& buttons,
                       const wxFont& font) {
    double factor = 1.0;
    for (wxButton* button : buttons) {
        int width = 0;
        int height = 0;
        button->GetTextExtent(button->GetLabel(), &width, &height, nullptr, nullptr, &font);
        factor = std::min(factor, ShrinkFactorToFit(width, button->GetSize().x - kButtonPadding));
    }
    return factor;
}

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
    sizer->Add(buttonRow, wxSizerFlags(1).Expand());
    sizer->Add(previewRow, wxSizerFlags(0).Expand());
    SetSizer(sizer);
}

// Longer labels (English ones) would not fit the square buttons at the scaled size, so the
// font shrinks until every label fits. Each size tried costs a glyph load of every letter, so
// the size comes from one measurement, a little under it so that rounding rarely asks for
// another step. Giving a font to a GTK button relayouts it, so that happens once.
void CommandPane::ScaleButtonFonts() {
    wxFont font = ScaledForDisplay(m_buttons[kSelect]->GetFont(), DisplayScaleOf(this));
    double factor = LabelsFitFactor(m_buttons, font);
    while (factor < 1.0 && font.GetFractionalPointSize() > kSmallestButtonPoints) {
        const double smallest = kSmallestButtonPoints / font.GetFractionalPointSize();
        font = font.Scaled(static_cast<float>(std::max(smallest, std::min(factor * 0.98, 0.95))));
        factor = LabelsFitFactor(m_buttons, font);
    }
    for (Command command : {kSelect, kAdjust, kCrop, kExport, kEnlarge, kShrink}) {
        m_buttons[command]->SetFont(font);
    }
}

void CommandPane::FitToButtonRow() {
    const wxButton* last = m_buttons[kExport];
    SetMinSize(wxSize(last->GetPosition().x + last->GetSize().x + 5, -1));
}
