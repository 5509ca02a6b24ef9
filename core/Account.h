#pragma once

#include <wx/string.h>

#include "base/SignInReply.h"
#include "base/UploadForm.h"

class PictaroConfig;

// The program's current user: an account while signed in, else the anonymous user with its
// generated name. The state lives in the settings and the password in the secret store.
class Account {
public:
    explicit Account(PictaroConfig& config) : m_config(config) {}

    bool IsSignedIn() const;
    // The account's name while signed in, the anonymous name otherwise.
    wxString ShownName() const;
    // Empty while signed out.
    wxString Email() const;
    long Points() const;

    // After the service accepted the address and password: the anonymous points are put aside
    // and the account is stored. False when the secret store did not keep the password: the
    // sign-in holds all the same, and the password is known until the program ends.
    bool SignIn(const wxString& email, const wxString& password, const SignInReply& reply);
    // Back to the anonymous user and the points put aside for it (the account's points stay
    // when none were).
    void SignOut();

    // Who shares a picture: the account's address, name and password, or the anonymous name.
    void FillUser(UploadForm& form) const;

private:
    PictaroConfig& m_config;
};
