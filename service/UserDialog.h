#pragma once

#include <wx/dialog.h>

#include "base/BaseAddress.h"
#include "core/Account.h"
#include "core/BackgroundRequest.h"
#include "core/ServiceResult.h"

class PictaroConfig;
class StatusLabel;
class wxButton;
class wxGridBagSizer;
class wxStaticText;
class wxTextCtrl;

// The current user and its points; signs an account of the gallery in and out.
class UserDialog : public wxDialog {
public:
    // service: the host the sign-in asks.
    UserDialog(PictaroConfig& config, const BaseAddress& service, wxWindow* parent, wxWindowID id,
               const wxString& title, const wxPoint& pos, const wxSize& size, long style);

    // The translated text; texts with the word for error show light red.
    void ShowStatus(const wxString& text);
    // The fields of the signed-out form (true) or of the signed-in form.
    void ShowAccountState(bool signedOut);
    // From the click until the outcome is shown.
    bool IsSigningIn() const { return m_request.IsRunning(); }

private:
    void BuildLayout();
    void AddLabelled(wxGridBagSizer* grid, int row, const wxString& label, wxWindow* control);

    void OnButtonRegister(wxCommandEvent& event);
    void OnButtonLogin(wxCommandEvent& event);
    void OnShow(wxShowEvent& event);
    void StartSignIn();
    void FinishSignIn(ServiceResult result, const wxString& email, const wxString& password);
    void EndRequest();

    PictaroConfig& m_config;
    Account m_account;
    BaseAddress m_service;
    BackgroundRequest m_request;

    wxStaticText* m_userName = nullptr;
    wxStaticText* m_points = nullptr;
    wxTextCtrl* m_email = nullptr;
    wxTextCtrl* m_password = nullptr;
    wxButton* m_login = nullptr;
    StatusLabel* m_status = nullptr;
};
