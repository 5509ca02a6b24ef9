#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/timer.h>

#include <vector>

#include "base/SelectionRect.h"
#include "base/EditorState.h"

class PicturePanel;
class wxButton;
class wxHyperlinkCtrl;
class wxRadioButton;
class wxSizer;
class wxSlider;
class wxStaticText;
class wxTextCtrl;

// The built-in editor: view, crop to the box's ratio, zoom into the box, make colours clear.
// Confirm applies the mode's operation to the dialog's own copy; the caller reads GetImage()
// afterwards. An empty selection leaves only viewing.
class ImageEditDialog : public wxDialog {
public:
    using Mode = EditorState::Mode;
    static constexpr Mode kView = EditorState::kView;
    static constexpr Mode kCrop = EditorState::kCrop;
    static constexpr Mode kZoom = EditorState::kZoom;
    static constexpr Mode kTransparent = EditorState::kTransparent;

    ImageEditDialog(const wxString& helpAddress, wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                    const wxSize& size);

    void SetImage(const wxBitmap& image);
    void SetSelection(const SelectionRect& selection) { m_state.SetBox(selection); }
    const wxBitmap& GetImage() const { return m_image; }

    Mode CurrentMode() const { return m_state.CurrentMode(); }
    const wxRect& CropRect() const { return m_state.CropRect(); }
    float Zoom() const { return m_state.Zoom(); }
    const std::vector<Rgb>& PickedColours() const { return m_state.Picked(); }
    // One line; texts containing the word for error turn it light red.
    void ShowStatus(const wxString& text);

private:
    void BuildLayout();
    wxSizer* BuildModeRow();
    wxSizer* BuildTransparencyRow();
    void BindEvents();

    void OnShow(wxShowEvent& event);
    void OnModeButton(wxCommandEvent& event);
    void OnConfirm(wxCommandEvent& event);
    void OnOffset(wxCommandEvent& event);
    void OnImageMouse(wxMouseEvent& event);

    void EnterMode(Mode mode);
    void ShowRows(bool modeRow, bool transparencyRow);
    void FitToImage();
    void ResizeArea(const wxSize& size);
    wxSize AreaSize() const;
    void ShowOnArea(const wxImage& base, const wxBitmap& overlay);
    void RebuildBackground();
    void Redraw();
    void DrawZoomView(float zoomChange, const wxPoint& panChange);
    void DragCrop(const wxPoint& pointer);
    void StartPicking();
    void PickAt(const wxPoint& pointer);
    void ShowTransparencyPreview();

    wxString m_helpAddress;
    wxRadioButton* m_modeButtons[4] = {};
    wxButton* m_confirm = nullptr;
    wxHyperlinkCtrl* m_help = nullptr;
    wxSizer* m_modeRow = nullptr;
    wxSizer* m_transparencyRow = nullptr;
    PicturePanel* m_colourSquare = nullptr;
    wxStaticText* m_offsetText = nullptr;
    wxSlider* m_offsetSlider = nullptr;
    PicturePanel* m_area = nullptr;
    wxTextCtrl* m_status = nullptr;

    wxBitmap m_image;
    EditorState m_state;  // holds m_image as pixels, for the editing operations
    wxPoint m_last;
    bool m_picking = false;
    wxImage m_sample;
    wxColour m_statusColour;
    wxBitmap m_background;
    wxImage m_backgroundPixels;
    wxTimer m_redrawTimer;
    wxTimer m_previewTimer;
};
