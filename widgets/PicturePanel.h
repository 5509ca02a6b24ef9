#pragma once

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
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
        Centred,         // the picture's own size, in the middle of the panel
    };

    PicturePanel(wxWindow* parent, const wxSize& size, Fit fit, long style = wxBORDER_THEME,
                 const wxString& name = wxPanelNameStr);

    // A picture of the user's: one picture pixel to a unit of the toolkit.
    void SetPicture(const wxBitmap& picture);
    // A picture of the program's, drawn for screens of several densities: the one for this
    // window's screen, one picture pixel to a screen pixel.
    void SetPicture(const wxBitmapBundle& pictures);
    const wxBitmap& Picture() const { return m_picture; }
    // The scale the picture is drawn at, in units per picture unit, for mapping pointer
    // positions back to it.
    double Scale() const;

private:
    void OnPaint(wxPaintEvent& event);
    // The picture's size in units of the toolkit.
    wxSize PictureSize() const;

    wxBitmap m_picture;
    // Picture pixels to a unit: more than 1 for a picture drawn for a denser screen.
    double m_density = 1.0;
    Fit m_fit;
};
