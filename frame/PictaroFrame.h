#pragma once

#include <functional>

#include <wx/colour.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "core/UpdateChecker.h"
#include "core/WorkingDocument.h"
#include "capture/SelectionBox.h"

class BorderDialog;
class CommandPane;
class HelpPane;
class OCRDialog;
class PicturePanel;
class PictaroConfig;
class UploadDialog;
class wxButton;
class wxMenuItem;
struct DroppedPicture;

// The program's main window. It routes the buttons, menus, keys and program events to the
// working image, the selection box, the capture and the dialogs.
class PictaroFrame : public wxFrame {
public:
    // Lets a new copy of the program start (ours still holds the single-instance lock) and
    // starts it; false when that copy could not be started.
    using RestartProgram = std::function<bool()>;

    PictaroFrame(PictaroConfig& config, RestartProgram restartProgram, wxWindow* parent,
                 wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size);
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

    const wxBitmap& WorkingImage() const { return m_document.Image(); }
    const wxBitmap& UndoImage() const { return m_document.UndoImage(); }
    const SelectionRect& Selection() const { return m_box.Selection(); }
    void SetSelection(const SelectionRect& selection) { m_box.Select(selection); }
    BorderDialog* Border() const { return m_box.Border(); }
    PicturePanel* Preview() const;
    // The text recognition window, once it has been opened.
    OCRDialog* OcrWindow() const { return m_ocrDialog; }

private:
    void BuildMenus();
    void BindEvents();
    void CompleteSetup();
    // What the window's first sight does not need; runs once it is on the screen.
    void LoadAfterFirstShown();
    wxButton* Button(int command) const;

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
    void OnAnimationClick();
    void OnMenuUser(wxCommandEvent& event);
    void OnMenuLoadBox(wxCommandEvent& event);
    void OnMenuUndo(wxCommandEvent& event);
    void OnMenuCropMode(wxCommandEvent& event);
    void OnMenuSettings(wxCommandEvent& event);
    void OnMenuReset(wxCommandEvent& event);
    void OnMenuExportLocation(wxCommandEvent& event);
    void OnMenuEditImage(wxCommandEvent& event);
    void OnMenuMultiExport(wxCommandEvent& event);
    void OnMenuOCR(wxCommandEvent& event);
    void OnMenuHelp(wxCommandEvent& event);
    void OnMenuUpload(wxCommandEvent& event);
    void OnMenuGallery(wxCommandEvent& event);
    void OnMenuAbout(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnProgramEvent(wxCommandEvent& event);
    void OnDrop(const DroppedPicture& dropped);

    void PasteFromClipboard();
    void OpenImageEditor();
    void EnableImageButtons();
    void RunCrop();
    void RunExport();
    void SetBorderMode(bool on);
    void ShowSelectionStatus();
    void StepBox(bool enlarge);
    // From the live screen, or from a frozen copy of it when one is given.
    bool CaptureSelection(const wxBitmap& frozenScreen = wxNullBitmap);

    PictaroConfig& m_config;
    RestartProgram m_restartProgram;
    CommandPane* m_commands = nullptr;
    HelpPane* m_help = nullptr;
    WorkingDocument m_document;
    SelectionBox m_box;
    // After a reset the store belongs to the new copy: closing writes nothing more.
    bool m_handedOver = false;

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
    wxMenuItem* m_uploadItem = nullptr;
    wxMenuItem* m_galleryItem = nullptr;
    // Made at the first upload and shown again for every later one.
    UploadDialog* m_uploadDialog = nullptr;
    wxMenuItem* m_ocrItem = nullptr;
    // Made at its first use and kept, hidden, with its picture and text.
    OCRDialog* m_ocrDialog = nullptr;

    // The update worker; stopped before the window goes.
    UpdateChecker m_updater;
    wxTimer m_updateTimer;
    wxTimer m_redrawTimer;
    wxColour m_normalStatusColour;
};
