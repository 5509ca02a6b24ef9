#pragma once

#include <string>

#include <wx/string.h>

// Secrets in the desktop's Secret Service (libsecret over D-Bus), one entry per service name
// with a user name and a value, like the toolkit's secret store on other platforms.
class SecretStore {
public:
    // False with a reason when no Secret Service can be reached.
    bool IsOk(wxString* reason) const;
    bool Save(const wxString& service, const wxString& user, const std::string& value,
              wxString* error) const;
    // False when there is no entry for the service or the store cannot be reached.
    bool Load(const wxString& service, wxString* user, std::string* value) const;
    bool Delete(const wxString& service) const;
};
