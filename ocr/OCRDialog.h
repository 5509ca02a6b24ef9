#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dialog.h>

#include "capture/SelectionBox.h"
#include "core/BackgroundRequest.h"
#include "core/OcrResult.h"
#include "core/TesseractEngine.h"

class BorderDialog;
class PictaroConfig;
class PicturePanel;
class wxButton;
class wxStaticText;
class wxTextCtrl;
struct DroppedPicture;

// The text recognition window. It takes the main window's place while it is shown, keeps a
// picture and a selection of its own (framed on the overlay, adjusted with a border, or dropped
// as a file), recognises the picture's text off the GUI thread, shows it, logs it and copies it.
// Closing only hides it; hiding it brings the main window back where it stood.
class OCRDialog : public wxDialog {
public:
    OCRDialog(PictaroConfig& config, wxWindow* parent, wxWindowID id, const wxString& title,
              const wxPoint& pos, const wxSize& size, long style);
    ~OCRDialog() override;

    // One line; a text containing the word for error shows red.
    void ShowStatus(const wxString& text);
    // A file dropped on the thumbnail, through the drop checks.
    void TakeDroppedPicture(const DroppedPicture& dropped);

    const wxBitmap& CurrentImage() const { return m_image; }
    const SelectionRect& Selection() const { return m_box.Selection(); }
    BorderDialog* Border() const { return m_box.Border(); }
    // The text of the last successful recognition, every line followed by "\n".
    const wxString& RecognisedText() const { return m_recognised; }
    bool IsRecognising() const { return m_recognition.IsRunning(); }

private:
    void BuildLayout();
    void BindEvents();
    void UpdateButtons();

    void OnSelect(wxCommandEvent& event);
    void OnAdjust(wxCommandEvent& event);
    void OnRecognise(wxCommandEvent& event);
    void OnOneClick(wxCommandEvent& event);
    void OnShowLog(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnView(wxMouseEvent& event);
    void OnShow(wxShowEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnBorderMoved(wxCommandEvent& event);
    void OnBorderClosed(wxCommandEvent& event);

    // From the live screen, or from the overlay's frozen copy when one is given.
    void Capture(const wxBitmap& frozenScreen = wxNullBitmap);
    void SetImage(const wxBitmap& image);
    void Recognise();
    void FinishRecognition(const wxString& imageName, bool recognised, const OCRResult& result);
    void AppendLogRecord(const wxString& imageName, const OCRResult& result);

    PictaroConfig& m_config;
    wxButton* m_select = nullptr;
    wxButton* m_adjust = nullptr;
    wxButton* m_recognise = nullptr;
    wxButton* m_oneClick = nullptr;
    wxButton* m_log = nullptr;
    wxButton* m_copy = nullptr;
    wxTextCtrl* m_text = nullptr;
    PicturePanel* m_thumbnail = nullptr;
    wxStaticText* m_status = nullptr;
    wxColour m_normalStatusColour;

    wxBitmap m_image;
    SelectionBox m_box;
    wxString m_recognised;
    // Loaded at the first offline recognition and kept; used by one worker at a time.
    TesseractEngine m_engine;
    // Declared after the engine, so that a running recognition is ended before the engine goes.
    BackgroundRequest m_recognition;
};
