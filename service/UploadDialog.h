#pragma once

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include "base/BaseAddress.h"
#include "base/UploadForm.h"
#include "core/BackgroundRequest.h"
#include "core/ServiceResult.h"

class PictaroConfig;
class PicturePanel;
class StatusLabel;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxRadioButton;
class wxSizer;
class wxTextCtrl;

// Shares a picture with the gallery: a preview, the picture's title, categories, tags,
// declarations and description, and the current user. Made once and shown again for each
// picture; the choices stay, the texts are cleared at each showing.
class UploadDialog : public wxDialog {
public:
    // service: the host the upload goes to.
    UploadDialog(PictaroConfig& config, const BaseAddress& service, wxWindow* parent, wxWindowID id,
                 const wxString& title, const wxPoint& pos, const wxSize& size,
                 long style = wxDEFAULT_DIALOG_STYLE);

    // The picture to share, before each showing.
    void SetBitmap(const wxBitmap& bitmap) { m_bitmap = bitmap; }
    // The translated text; texts with the word for error show light red.
    void ShowStatus(const wxString& text);
    // From the click until the outcome is shown.
    bool IsUploading() const { return m_request.IsRunning(); }

private:
    void BuildLayout();
    wxSizer* BuildForm();
    wxSizer* BuildPreviewColumn();
    wxTextCtrl* AddTextRow(wxSizer* grid, const wxString& label, const wxString& tip,
                           const char* name);

    void OnShow(wxShowEvent& event);
    void OnCheckOriginal(wxCommandEvent& event);
    void OnButtonUpload(wxCommandEvent& event);
    void OnPreviewTimer(wxTimerEvent& event);
    void DrawPreview();
    UploadForm ReadForm() const;
    void FinishUpload(const ServiceResult& result);
    void EndRequest();

    PictaroConfig& m_config;
    BaseAddress m_service;
    wxBitmap m_bitmap;
    wxArrayString m_categories;
    wxTimer m_previewTimer;
    BackgroundRequest m_request;

    wxTextCtrl* m_title = nullptr;
    wxRadioButton* m_iconCategory = nullptr;
    wxRadioButton* m_lifeCategory = nullptr;
    wxComboBox* m_category = nullptr;
    wxTextCtrl* m_tag1 = nullptr;
    wxTextCtrl* m_tag2 = nullptr;
    wxCheckBox* m_original = nullptr;
    wxCheckBox* m_attribution = nullptr;
    wxTextCtrl* m_description = nullptr;
    PicturePanel* m_preview = nullptr;
    wxButton* m_upload = nullptr;
    StatusLabel* m_status = nullptr;
};
