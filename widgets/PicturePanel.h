#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

// A plain area that paints one picture at its top-left corner, buffered. GTK does not keep
// drawing done outside a paint event, so the picture is held here and drawn on every paint.
// The main window's preview and side picture use it, and so do the editor's image area and
// colour square.
class PicturePanel : public wxWindow {
public:
    enum class Fit {
        ShrinkLongSide,  // scale down so the longer side fits the width; never enlarge
        FillWidth,       // scale so the picture's width is the panel's width
        Natural,         // the picture's own size
        FillLongSide,    // scale up or down so the longer side fills the width
    };

    PicturePanel(wxWindow* parent, const wxSize& size, Fit fit, long style = wxBORDER_THEME,
                 const wxString& name = wxPanelNameStr);

    void SetPicture(const wxBitmap& picture);
    const wxBitmap& Picture() const { return m_picture; }
    // The scale the picture is drawn at, for mapping pointer positions back to it.
    double Scale() const;

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_picture;
    Fit m_fit;
};
