/*
 * Shows the account that an Account member reads from the configuration, and signs it in or out
 * against the service. The login button doubles as sign-out: while signed in it clears the account
 * at once with no request. Otherwise StartSignIn checks the fields and runs the request on a
 * BackgroundRequest, whose completion, FinishSignIn, reads the reply and stores it in the account.
 * ShowAccountState redraws every field from the account after each change. EndRequest re-enables
 * the button on completion or when the dialog is hidden mid-transfer.
 */
#include "service/UserDialog.h"

#include <wx/button.h>
#include <wx/gbsizer.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <optional>

#include "base/EmailAddress.h"
#include "base/SignInReply.h"
#include "base/Translate.h"
#include "core/PictaroConfig.h"
#include "core/ServiceMessages.h"
#include "core/ServiceRequests.h"
#include "platform/WebAddress.h"
#include "widgets/BlueLabel.h"
#include "widgets/StatusLabel.h"

namespace {

// Pixels of border around each grid cell and around the grid.
constexpr int kGap = 5;

wxSizerFlags Item() {
    return wxSizerFlags().Border(wxALL, kGap);
}

// A text control named for lookup, with the given style, such as wxTE_PASSWORD.
wxTextCtrl* Field(wxWindow* parent, long style, const char* name) {
    return new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style,
                          wxDefaultValidator, name);
}

}  // namespace

UserDialog::UserDialog(PictaroConfig& config, const BaseAddress& service, wxWindow* parent,
                       wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                       long style)
    : wxDialog(parent, id, title, pos, size, style),
      m_config(config),
      m_account(config),
      m_service(service) {
    BuildLayout();
    m_points->SetLabel(wxString::Format("%ld", m_account.Points()));
    // Passes true when no account is signed in, choosing the signed-out form.
    ShowAccountState(!m_account.IsSignedIn());
}

void UserDialog::BuildLayout() {
    m_userName = CreateBlueLabel(this, wxString(), 0, "current_user");
    m_points = CreateBlueLabel(this, wxString(), 0, "points");
    m_email = Field(this, 0, "email");
    m_password = Field(this, wxTE_PASSWORD, "password");
    auto* registerButton = new wxButton(this, wxID_ANY, _("注册"), wxDefaultPosition, wxDefaultSize,
                                        0, wxDefaultValidator, "register");
    m_login = new wxButton(this, wxID_ANY, _("登录"), wxDefaultPosition, wxDefaultSize, 0,
                           wxDefaultValidator, "login");
    m_status = new StatusLabel(this, "status_line");

    // Three columns: labels, values, buttons. Rows 0 to 7 are user and register button, points, a
    // line, email, password, the login button, a line, and the status spanning all three.
    auto* grid = new wxGridBagSizer();
    AddLabelled(grid, 0, _("当前用户:"), m_userName);
    grid->Add(registerButton, {0, 2}, {1, 1}, wxALL | wxALIGN_CENTRE_VERTICAL, kGap);
    AddLabelled(grid, 1, _("积分:"), m_points);
    grid->Add(new wxStaticLine(this), {2, 0}, {1, 3}, wxALL | wxEXPAND, kGap);
    AddLabelled(grid, 3, _("邮箱:"), m_email);
    AddLabelled(grid, 4, _("密码:"), m_password);
    grid->Add(m_login, {5, 2}, {1, 1}, wxALL | wxALIGN_RIGHT, kGap);
    grid->Add(new wxStaticLine(this), {6, 0}, {1, 3}, wxALL | wxEXPAND, kGap);
    grid->Add(m_status, {7, 0}, {1, 3}, wxALL | wxEXPAND, kGap);
    // Only the value column grows when the dialog widens.
    grid->AddGrowableCol(1);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, Item().Expand());
    SetSizer(top);
    Layout();

    registerButton->Bind(wxEVT_BUTTON, &UserDialog::OnButtonRegister, this);
    m_login->Bind(wxEVT_BUTTON, &UserDialog::OnButtonLogin, this);
    Bind(wxEVT_SHOW, &UserDialog::OnShow, this);
}

// The text fields fill the value and button columns; the values above them sit in the first.
void UserDialog::AddLabelled(wxGridBagSizer* grid, int row, const wxString& label,
                             wxWindow* control) {
    grid->Add(new wxStaticText(this, wxID_ANY, label), {row, 0}, {1, 1},
              wxALL | wxALIGN_CENTRE_VERTICAL, kGap);
    // Text controls span columns 1 and 2 and expand; other controls take one vertically centred
    // cell. For example, email in row 3 covers both columns, while the points label in row 1
    // leaves column 2 empty.
    if (dynamic_cast<wxTextCtrl*>(control)) {
        grid->Add(control, {row, 1}, {1, 2}, wxALL | wxEXPAND, kGap);
    } else {
        grid->Add(control, {row, 1}, {1, 1}, wxALL | wxALIGN_CENTRE_VERTICAL, kGap);
    }
}

void UserDialog::ShowStatus(const wxString& text) {
    m_status->SetStatus(text);
}

void UserDialog::ShowAccountState(bool signedOut) {
    // Email and password are editable only while signed out.
    m_email->Enable(signedOut);
    m_password->Enable(signedOut);
    m_login->SetLabel(signedOut ? _("登录") : _("登出"));
    m_userName->SetLabel(m_account.ShownName());
    // Signed in, the email field shows the stored address; the password field is always emptied.
    m_email->ChangeValue(signedOut ? wxString() : m_account.Email());
    m_password->ChangeValue(wxString());
    m_points->SetLabel(wxString::Format("%ld", m_account.Points()));
    // Relaid because the name, points and button labels change width.
    Layout();
}

void UserDialog::OnButtonRegister(wxCommandEvent&) {
    OpenWebAddress(m_config.GetAddresses().registerPage);
}

void UserDialog::OnButtonLogin(wxCommandEvent&) {
    if (m_request.IsRunning()) return;
    // Sign-out is local: the account is cleared and the form redrawn without asking the service.
    if (m_account.IsSignedIn()) {
        m_account.SignOut();
        ShowAccountState(true);
        return;
    }
    StartSignIn();
}

void UserDialog::StartSignIn() {
    // Clears the previous message before the checks, so an old error does not stay beside a new
    // attempt.
    ShowStatus(wxString());
    const wxString email = m_email->GetValue();
    const wxString password = m_password->GetValue();
    if (email.empty() || password.empty()) {
        ShowStatus(_("错误: 请填入邮箱账号和密码."));
        return;
    }
    // IsEmailAddress takes UTF-8 bytes, so the wxString is converted first.
    if (!IsEmailAddress(std::string(email.utf8_str()))) {
        ShowStatus(_("错误: 邮箱格式不正确."));
        return;
    }
    // Built here: the worker gets plain bytes and touches nothing of the dialog.
    const WebRequest request = SignInRequest(m_service, email, password);
    // Disabled until EndRequest, so a second click cannot start another sign-in.
    m_login->Disable();
    m_request.Start(
        [request](WebClient& client) { return PerformServiceRequest(client, request); },
        [this, email, password](ServiceResult result) { FinishSignIn(result, email, password); });
}

// result is taken by value so its outcome can be changed here. For example, a Success whose fields
// ReadSignInReply cannot read becomes Unreadable; the message then reports that, and the account
// is left as it was.
void UserDialog::FinishSignIn(ServiceResult result, const wxString& email,
                              const wxString& password) {
    EndRequest();
    std::optional<SignInReply> reply;
    if (result.outcome == ServiceOutcome::Success) {
        reply = ReadSignInReply(result.fields);
        if (!reply) result.outcome = ServiceOutcome::Unreadable;
    }
    const ServiceMessage message = MessageFor(ServiceCaller::SignIn, result);
    if (!message.logged.empty()) wxLogMessage("%s", message.logged);
    if (!reply) {
        ShowStatus(message.shown);
        return;
    }
    // Only a readable reply signs the account in; the form then switches to its signed-in state.
    m_account.SignIn(email, password, *reply);
    ShowStatus(message.shown);
    ShowAccountState(false);
}

void UserDialog::EndRequest() {
    m_login->Enable();
}

// A closed dialog waits for nothing: the transfer ends and its thread is joined here.
void UserDialog::OnShow(wxShowEvent& event) {
    if (!event.IsShown() && m_request.IsRunning()) {
        m_request.Abort();
        EndRequest();
    }
    // Skip lets wxDialog's own handling of the event run as well.
    event.Skip();
}
