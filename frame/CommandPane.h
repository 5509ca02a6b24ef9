#pragma once

#include <array>

#include <wx/panel.h>

class PicturePanel;
class wxButton;

// The left side of the main window: the six command buttons and the preview of the working
// image under them.
class CommandPane : public wxPanel {
public:
    enum Command { kSelect, kAdjust, kEnlarge, kShrink, kCrop, kExport, kCommandCount };

    explicit CommandPane(wxWindow* parent);

    wxButton* Button(Command command) const { return m_buttons[command]; }
    PicturePanel* Preview() const { return m_preview; }

    // The button fonts follow the display scale, and shrink where a label would not fit.
    void ScaleButtonFonts();
    // Narrows the pane to end 5 pixels after the export button.
    void FitToButtonRow();

private:
    std::array<wxButton*, kCommandCount> m_buttons{};
    PicturePanel* m_preview = nullptr;
};
