/*
 * Lets the user view a picture, crop it, zoom into it, or make one of its colours transparent, one
 * mode at a time, on a picture panel over a checkerboard. m_state holds the editing itself: this
 * class turns mouse, wheel, slider and button events into calls on it and draws what it returns,
 * with the crop frame on top in crop mode. Showing the dialog queues a switch to view mode. Each
 * mode switch resizes the area, rebuilds the checkerboard and redraws. Confirm takes m_state's
 * result as the new picture and returns to view mode. Redraws after drags and colour picks go
 * through one-shot 1 ms timers.
 */
#include "editor/ImageEditDialog.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/radiobut.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "base/SelectionTexts.h"
#include "base/Translate.h"
#include "widgets/WebLink.h"
#include "widgets/CloseButton.h"
#include "widgets/StatusColour.h"
#include "base/CropFrame.h"
#include "widgets/PicturePanel.h"
#include "base/Transparency.h"
#include "base/ZoomFrame.h"
#include "resources/ResourceImages.h"

namespace {

// Side of the square sampled around the pointer, and of the colour square that shows that sample.
constexpr int kSampleSide = 32;
// Offset from the cursor image's corner to its hot spot. It is used both for the cursor and to
// place the sampled square.
constexpr int kPointerHotSpot = 15;
// After fitting to the area, the dialog is never left narrower than this.
constexpr int kMinimumWidth = 510;
constexpr int kStatusWidth = 482;
// Delay of the one-shot timers, which move drawing out of the event that asked for it.
constexpr int kTimerMs = 1;

wxCursor PickCursor() {
    wxImage pointer = LoadResourceImage("IDC_POINTER");
    // Falls back to the stock cross cursor when the resource image cannot be loaded.
    if (!pointer.IsOk()) return wxCursor(wxCURSOR_CROSS);
    // The hot spot sits at the patch's centre, so the outline frames exactly what is sampled.
    pointer.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, kPointerHotSpot);
    pointer.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, kPointerHotSpot);
    return wxCursor(pointer);
}

// The checkerboard tile repeated over the whole area.
wxBitmap TiledBackground(const wxSize& size) {
    // At least 1x1, so a zero-sized area still gives a valid bitmap. Without the tile, that bitmap
    // is returned without the pattern.
    wxBitmap surface(std::max(size.x, 1), std::max(size.y, 1));
    const wxImage tileImage = LoadResourceImage("IDB_BACKGROUND");
    if (!tileImage.IsOk()) return surface;
    const wxBitmap tile(tileImage);
    wxMemoryDC dc(surface);
    // Tiles from the top-left, and the surface edge clips the last row and column. For example, a
    // 100-wide area with a 16-pixel tile draws columns at 0, 16 and so on up to 96, and the last
    // one is cut by 12 pixels.
    for (int y = 0; y < size.y; y += tile.GetHeight()) {
        for (int x = 0; x < size.x; x += tile.GetWidth()) dc.DrawBitmap(tile, x, y);
    }
    return surface;
}

}  // namespace

ImageEditDialog::ImageEditDialog(const wxString& helpAddress, wxWindow* parent, wxWindowID id, const wxString& title,
                                 const wxPoint& pos, const wxSize& size)
    : wxDialog(parent, id, title, pos, size), m_helpAddress(helpAddress) {
    // Layout comes before binding because BindEvents binds the controls that BuildLayout creates.
    // The status line's current background is then kept as the normal colour for
    // ApplyStatusColour.
    BuildLayout();
    BindEvents();
    m_statusColour = m_status->GetBackgroundColour();
}

void ImageEditDialog::BuildLayout() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_modeRow = BuildModeRow();
    m_transparencyRow = BuildTransparencyRow();
    // Starts at 1x1; every mode switch resizes it through ResizeArea.
    m_area = new PicturePanel(this, wxSize(1, 1), PicturePanel::Fit::Natural, wxBORDER_NONE,
                              "image_area");
    m_status =
        new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(kStatusWidth, -1),
                       wxTE_READONLY, wxDefaultValidator, "status_line");
    top->Add(m_modeRow, wxSizerFlags().Expand().Border(wxALL, 5));
    top->Add(m_transparencyRow, wxSizerFlags().Expand().Border(wxALL, 5));
    top->Add(m_area, wxSizerFlags().CentreHorizontal().Border(wxALL, 5));
    top->Add(m_status, wxSizerFlags().CentreHorizontal().Border(wxALL, 5));
    // Leaving without Confirm hands back the picture as it was given.
    AddCloseButton(this, top);
    SetSizer(top);
    // The transparency row stays hidden until transparency mode shows it.
    top->Hide(m_transparencyRow);
}

wxSizer* ImageEditDialog::BuildModeRow() {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const wxString labels[] = {_("查看"), _("裁剪"), _("缩放"), _("透明")};
    const char* names[] = {"mode_view", "mode_crop", "mode_zoom", "mode_alpha"};
    // Labels, names and buttons are all indexed by the mode value, so the modes must run from 0 in
    // this order. Only the first button starts the group, which makes the four buttons exclusive.
    for (int mode = kView; mode <= kTransparent; ++mode) {
        m_modeButtons[mode] =
            new wxRadioButton(this, wxID_ANY, labels[mode], wxDefaultPosition, wxDefaultSize,
                              mode == kView ? wxRB_GROUP : 0, wxDefaultValidator, names[mode]);
        row->Add(m_modeButtons[mode], wxSizerFlags().CentreVertical().Border(wxRIGHT, 5));
    }
    row->AddStretchSpacer();
    m_help = CreateWebLink(this, _("帮助"), m_helpAddress, "help_link");
    row->Add(m_help, wxSizerFlags().CentreVertical().Border(wxRIGHT, 10));
    m_confirm = new wxButton(this, wxID_ANY, _("确认"), wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "confirm");
    row->Add(m_confirm, wxSizerFlags().CentreVertical());
    return row;
}

wxSizer* ImageEditDialog::BuildTransparencyRow() {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("透明色")),
             wxSizerFlags().CentreVertical().Border(wxRIGHT, 5));
    m_colourSquare =
        new PicturePanel(this, wxSize(kSampleSide, kSampleSide), PicturePanel::Fit::Natural,
                         wxBORDER_SIMPLE, "colour_square");
    row->Add(m_colourSquare, wxSizerFlags().CentreVertical().Border(wxRIGHT, 5));
    m_offsetText = new wxStaticText(this, wxID_ANY, _("偏离"), wxDefaultPosition, wxDefaultSize, 0,
                                    "offset_text");
    row->Add(m_offsetText, wxSizerFlags().CentreVertical().Border(wxRIGHT, 5));
    m_offsetSlider = new wxSlider(this, wxID_ANY, 0, 0, 100, wxDefaultPosition, wxDefaultSize,
                                  wxSL_HORIZONTAL, wxDefaultValidator, "offset");
    row->Add(m_offsetSlider, wxSizerFlags(1).CentreVertical());
    return row;
}

void ImageEditDialog::BindEvents() {
    Bind(wxEVT_SHOW, &ImageEditDialog::OnShow, this);
    for (wxRadioButton* button : m_modeButtons) {
        button->Bind(wxEVT_RADIOBUTTON, &ImageEditDialog::OnModeButton, this);
    }
    m_confirm->Bind(wxEVT_BUTTON, &ImageEditDialog::OnConfirm, this);
    m_offsetSlider->Bind(wxEVT_SLIDER, &ImageEditDialog::OnOffset, this);
    // A click on the colour square arms picking; the next left release on the area samples at that
    // point.
    m_colourSquare->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { StartPicking(); });
    m_area->Bind(wxEVT_LEFT_DOWN, &ImageEditDialog::OnImageMouse, this);
    m_area->Bind(wxEVT_LEFT_UP, &ImageEditDialog::OnImageMouse, this);
    m_area->Bind(wxEVT_MOTION, &ImageEditDialog::OnImageMouse, this);
    m_area->Bind(wxEVT_MOUSEWHEEL, &ImageEditDialog::OnImageMouse, this);
    // The timers defer drawing. Restarting a one-shot timer before it fires replaces the pending
    // run, so a fast drag draws once rather than once per step.
    m_redrawTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Redraw(); });
    m_previewTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ShowTransparencyPreview(); });
}

void ImageEditDialog::SetImage(const wxBitmap& image) {
    m_image = image;
    // An invalid bitmap hands m_state an empty wxImage instead of converting it.
    m_state.SetPicture(image.IsOk() ? image.ConvertToImage() : wxImage());
}

void ImageEditDialog::ShowStatus(const wxString& text) {
    m_status->ChangeValue(text);
    ApplyStatusColour(m_status, text, _("错误"), m_statusColour, true);
}

void ImageEditDialog::OnShow(wxShowEvent& event) {
    // Skip lets the default show handling run as well; hiding does nothing more here.
    event.Skip();
    if (!event.IsShown()) return;
    m_statusColour = m_status->GetBackgroundColour();
    // Queued, so that the dialog is on screen before it is laid out for viewing.
    CallAfter([this] { EnterMode(kView); });
}

void ImageEditDialog::OnModeButton(wxCommandEvent& event) {
    for (int mode = kView; mode <= kTransparent; ++mode) {
        // Finds which button sent the event; that button's index is the mode to enter.
        if (event.GetEventObject() == m_modeButtons[mode]) EnterMode(static_cast<Mode>(mode));
    }
}

void ImageEditDialog::EnterMode(Mode mode) {
    // m_state enters the mode before anything below reads its box or picture size.
    m_state.Enter(mode);
    m_modeButtons[mode]->SetValue(true);
    // View mode has nothing to confirm.
    m_confirm->Enable(mode != kView);
    const SelectionRect& box = m_state.Box();
    // Without a box there is nothing to crop or zoom into: the editor only shows the picture.
    ShowRows(!box.IsEmpty(), mode == kTransparent);
    const wxSize image = m_state.PictureSize();
    switch (mode) {
        case kView:
            ShowStatus(wxString::Format(_("长宽 (%d, %d)"), image.x, image.y));
            FitToImage();
            CentreOnScreen();
            // Keeps the title bar on screen when centring a dialog taller than the screen put its
            // top above the screen.
            if (GetPosition().y < 0) Move(GetPosition().x, 0);
            break;
        case kCrop:
            ShowStatus(_("固定选框比例裁剪"));
            FitToImage();
            break;
        case kZoom:
            // Zoom shows only an area the size of the selection box. For example, a 200x150 box
            // gives a 200x150 area whatever the picture's size.
            ResizeArea(wxSize(box.width, box.height));
            break;
        case kTransparent:
            ShowStatus(_("点击透明色方块取色, 鼠标和键盘调整偏离"));
            FitToImage();
            break;
    }
    // Runs after the resize, so the checkerboard matches the new area size.
    RebuildBackground();
    if (mode == kZoom) {
        // Zoom draws at once with no change to zoom or pan. The other modes draw on the timer,
        // after the events already queued.
        DrawZoomView(0.0f, wxPoint(0, 0));
    } else {
        m_redrawTimer.StartOnce(kTimerMs);
    }
}

void ImageEditDialog::ShowRows(bool modeRow, bool transparencyRow) {
    GetSizer()->Show(m_modeRow, modeRow);
    GetSizer()->Show(m_transparencyRow, transparencyRow);
}

wxSize ImageEditDialog::AreaSize() const {
    // The minimum size set by ResizeArea is the area's intended size, even before layout has
    // applied it.
    return m_area->GetMinSize();
}

void ImageEditDialog::FitToImage() {
    ResizeArea(m_state.PictureSize());
}

void ImageEditDialog::ResizeArea(const wxSize& size) {
    // Clamped to at least 1, so an empty picture or box still leaves a valid area.
    const wxSize areaSize(std::max(size.x, 1), std::max(size.y, 1));
    m_area->SetMinSize(areaSize);
    m_area->SetSize(areaSize);
    // The dialog fits its content and is then widened to kMinimumWidth if needed. For example, a
    // 300-pixel picture gives a 510-wide dialog with the area centred.
    GetSizer()->Fit(this);
    if (GetSize().x < kMinimumWidth) SetSize(kMinimumWidth, GetSize().y);
    Layout();
}

void ImageEditDialog::RebuildBackground() {
    m_background = TiledBackground(AreaSize());
    m_backgroundPixels = m_background.ConvertToImage();
}

void ImageEditDialog::ShowOnArea(const wxImage& base, const wxBitmap& overlay) {
    // The buffer is a new bitmap built from base, so drawing the overlay and the frame leaves
    // m_backgroundPixels unchanged.
    wxBitmap buffer(base);
    {
        wxMemoryDC dc(buffer);
        // Drawn with its mask, so masked parts show the checkerboard beneath.
        if (overlay.IsOk()) dc.DrawBitmap(overlay, 0, 0, true);
        if (m_state.CurrentMode() == kCrop) {
            // A 5-pixel red pen with an empty brush frames the crop rectangle without covering it.
            dc.SetPen(wxPen(*wxRED, 5));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(m_state.CropRect());
        }
    }
    m_area->SetPicture(buffer);
}

void ImageEditDialog::Redraw() {
    // Nothing is drawn until a valid picture has been set.
    if (!m_image.IsOk()) return;
    ShowOnArea(m_backgroundPixels, m_image);
}

void ImageEditDialog::DrawZoomView(float zoomChange, const wxPoint& panChange) {
    m_state.ChangeZoom(zoomChange, panChange);
    const float zoom = m_state.Zoom();
    if (m_state.Picture().IsOk()) {
        // From 1 up the whole view is magnified, the checkerboard with it.
        const wxImage base =
            zoom >= 1.0f ? MagnifyTopLeft(m_backgroundPixels, zoom, AreaSize()) : m_backgroundPixels;
        // Below zoom 1, the background stays unscaled and only m_state's zoomed picture changes
        // size.
        ShowOnArea(base, wxBitmap(m_state.ZoomedPicture()));
    }
    const SelectionRect& box = m_state.Box();
    ShowStatus(wxString::Format(_("固定长宽 (%d, %d) 缩放比例 %d%%"), box.width, box.height,
                                ZoomPercent(zoom)));
}

void ImageEditDialog::OnImageMouse(wxMouseEvent& event) {
    const wxPoint pointer = event.GetPosition();
    // The order of the branches matters. A release while picking samples the picture and does
    // nothing else, and a press only records the point that later drags measure from.
    if (event.LeftUp() && m_picking) {
        PickAt(pointer);
    } else if (event.LeftDown()) {
        m_last = pointer;
    } else if (event.Dragging() && m_state.CurrentMode() == kCrop) {
        DragCrop(pointer);
    } else if (event.GetEventType() == wxEVT_MOUSEWHEEL && m_state.CurrentMode() == kZoom) {
        // The wheel changes only the zoom; the pan stays as it is.
        DrawZoomView(
            WheelZoomChange(event.GetWheelRotation(), event.GetWheelDelta(), event.ControlDown()),
            wxPoint(0, 0));
    } else if (event.Dragging() && m_state.CurrentMode() == kZoom) {
        // Pans by how far the pointer moved since the last event, then moves the reference point.
        // For example, moving from (10,10) to (14,7) pans by (4,-3).
        DrawZoomView(0.0f, pointer - m_last);
        m_last = pointer;
    }
    // Passed on, so the default handling of the mouse event still runs.
    event.Skip();
}

void ImageEditDialog::DragCrop(const wxPoint& pointer) {
    // m_state returns the point that the next drag step is measured from.
    m_last = m_state.DragCrop(m_last, pointer);
    const wxRect& crop = m_state.CropRect();
    ShowStatus(CoordinatesText(crop.x, crop.y, crop.width, crop.height));
    m_redrawTimer.StartOnce(kTimerMs);
}

void ImageEditDialog::StartPicking() {
    const wxCursor cursor = PickCursor();
    // Set on both the dialog and the area, so the pointer looks the same over either.
    SetCursor(cursor);
    m_area->SetCursor(cursor);
    m_picking = true;
}

void ImageEditDialog::PickAt(const wxPoint& pointer) {
    // Picking ends with this release whatever follows, and both cursors return to the default.
    SetCursor(wxNullCursor);
    m_area->SetCursor(wxNullCursor);
    m_picking = false;
    const wxBitmap& shown = m_area->Picture();
    if (!shown.IsOk()) return;
    // What the area shows under the pointer's outline, as far as it lies inside the area.
    wxRect patch(pointer.x - kPointerHotSpot, pointer.y - kPointerHotSpot, kSampleSide,
                 kSampleSide);
    // A release at (40,50) gives the square from (25,35) to (56,66). The intersection trims it
    // where it crosses the shown bitmap's edge, and a release wholly off the bitmap leaves nothing
    // to sample.
    patch.Intersect(wxRect(shown.GetSize()));
    if (patch.IsEmpty()) return;
    m_sample = shown.ConvertToImage().GetSubImage(patch);
    // m_state receives the distinct colours found in the sample.
    m_state.SetPicked(DistinctColours(m_sample));
    m_previewTimer.StartOnce(kTimerMs);
}

void ImageEditDialog::ShowTransparencyPreview() {
    // The colour square shows the sampled patch itself.
    if (m_sample.IsOk()) m_colourSquare->SetPicture(wxBitmap(m_sample));
    if (!m_state.Picture().IsOk()) return;
    ShowOnArea(m_backgroundPixels, wxBitmap(m_state.TransparentPicture()));
}

void ImageEditDialog::OnOffset(wxCommandEvent&) {
    // The label shows the offset as m_state holds it, not the slider's raw value.
    m_state.SetOffset(m_offsetSlider->GetValue());
    m_offsetText->SetLabel(wxString::Format("%d%%", m_state.Offset()));
    // Lays out again because the label's width changes with the number, for example from 5% to
    // 100%.
    Layout();
    // The preview redraws only once a colour has been sampled.
    if (m_sample.IsOk()) m_previewTimer.StartOnce(kTimerMs);
}

void ImageEditDialog::OnConfirm(wxCommandEvent&) {
    const wxImage result = m_state.ConfirmedPicture();
    // On a failed result, the current picture and mode stay as they were.
    if (!result.IsOk()) {
        ShowStatus(_("错误: 未知异常"));
        return;
    }
    // The result becomes the picture the dialog works from, so the next edit and confirm start
    // from it.
    SetImage(wxBitmap(result));
    EnterMode(kView);
    // After the view's own line, so that the user sees the edit took.
    ShowStatus(_("已更新图片"));
}
