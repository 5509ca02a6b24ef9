#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "base/SelectionRect.h"

#include <functional>

class BorderDialog;
class wxAnimationCtrl;
class wxButton;
class wxMenuItem;
class wxPanel;
class PicturePanel;
class PictaroConfig;
struct DroppedPicture;

// The program's main window: command buttons, the preview of the working image, menus and the
// status line. It owns the working image, the undo image and the selection rectangle.
class PictaroFrame : public wxFrame {
public:
    // releaseInstanceLock lets a copy started by Reset run while this one is still closing.
    PictaroFrame(PictaroConfig& config, std::function<void()> releaseInstanceLock,
                 wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                 const wxSize& size);
    ~PictaroFrame() override;

    // One line in the status line; texts containing the word for error turn it light red.
    void ShowStatus(const wxString& text);
    // Copies the working image to the clipboard (when that setting is on) and draws the preview.
    void ShowWorkingImage();
    // A new picture from paste, drop or an outside editor: it becomes the working image, the
    // box buttons come on and the preview is drawn again.
    void AcceptNewPicture(const wxBitmap& picture);
    // A picture from an outside editor: it replaces the working image without an undo step.
    void ReplaceWorkingImage(const wxBitmap& picture);
    void RequestRedraw();

    const wxBitmap& WorkingImage() const { return m_workingImage; }
    const wxBitmap& UndoImage() const { return m_undoImage; }
    const SelectionRect& Selection() const { return m_selection; }
    void SetSelection(const SelectionRect& selection) { m_selection = selection; }
    BorderDialog* Border() const { return m_border; }
    PicturePanel* Preview() const { return m_preview; }

private:
    void BuildLayout();
    void BuildMenus();
    void BindEvents();
    void CompleteSetup();
    void FitLeftPaneToButtons();
    void ScaleButtonFonts();

    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnShow(wxShowEvent& event);
    void OnButtonSelect(wxCommandEvent& event);
    void OnButtonAdjust(wxCommandEvent& event);
    void OnButtonEnlarge(wxCommandEvent& event);
    void OnButtonShrink(wxCommandEvent& event);
    void OnButtonCrop(wxCommandEvent& event);
    void OnButtonExport(wxCommandEvent& event);
    void OnPreviewMouse(wxMouseEvent& event);
    void OnAnimationClick(wxMouseEvent& event);
    void OnMenuUser(wxCommandEvent& event);
    void OnMenuLoadBox(wxCommandEvent& event);
    void OnMenuUndo(wxCommandEvent& event);
    void OnMenuCropMode(wxCommandEvent& event);
    void OnMenuSettings(wxCommandEvent& event);
    void OnMenuReset(wxCommandEvent& event);
    void OnMenuExportLocation(wxCommandEvent& event);
    void OnMenuEditImage(wxCommandEvent& event);
    void OnMenuMultiExport(wxCommandEvent& event);
    void OnMenuHelp(wxCommandEvent& event);
    void OnMenuAbout(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnProgramEvent(wxCommandEvent& event);

    void OnStartupTimer();
    void LoadHelpAnimation();
    void DrawSidePicture();
    void PasteFromClipboard();
    void OnDrop(const DroppedPicture& dropped);
    void OpenImageEditor();
    void EnableImageButtons();
    void RunCrop();
    void RunExport();

    // Selection box and crop modes.
    void SetBorderMode(bool on);
    void ShowSelectionStatus();
    void ResizeBorder(int width, int height);
    void StepBox(bool enlarge);
    void SelectBorderArea();

    // Capture.
    // From the live screen, or from a frozen copy of it when one is given.
    bool CaptureSelection(const wxBitmap& frozenScreen = wxNullBitmap);
    wxBitmap CaptureLiveScreen(const wxRect& rect);
    void RepaintOwnWindows(const wxRect& screenRect);
    void WaitForScreenToSettle();

    PictaroConfig& m_config;
    std::function<void()> m_releaseInstanceLock;
    wxPanel* m_leftPanel = nullptr;
    wxButton* m_selectButton = nullptr;
    wxButton* m_adjustButton = nullptr;
    wxButton* m_enlargeButton = nullptr;
    wxButton* m_shrinkButton = nullptr;
    wxButton* m_cropButton = nullptr;
    wxButton* m_exportButton = nullptr;
    PicturePanel* m_preview = nullptr;
    wxPanel* m_rightPanel = nullptr;
    wxAnimationCtrl* m_helpAnimation = nullptr;
    PicturePanel* m_sidePicture = nullptr;

    wxBitmap m_workingImage;
    wxBitmap m_undoImage;
    SelectionRect m_selection;
    BorderDialog* m_border = nullptr;

    wxMenuItem* m_squareItem = nullptr;
    wxMenuItem* m_horizontalItem = nullptr;
    wxMenuItem* m_verticalItem = nullptr;
    wxMenuItem* m_editImageItem = nullptr;
    wxMenuItem* m_undoItem = nullptr;
    wxMenuItem* m_userItem = nullptr;
    wxMenuItem* m_loadBoxItem = nullptr;
    wxMenuItem* m_settingsItem = nullptr;
    wxMenuItem* m_resetItem = nullptr;
    wxMenuItem* m_exportLocationItem = nullptr;
    wxMenuItem* m_multiExportItem = nullptr;

    wxTimer m_startupTimer;
    wxTimer m_updateTimer;
    wxTimer m_redrawTimer;
    wxColour m_normalStatusColour;
};
