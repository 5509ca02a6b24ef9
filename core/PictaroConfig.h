#pragma once

#include <wx/string.h>

#include "core/LogFile.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "core/WebAddresses.h"
#include "platform/SecretStore.h"

// The program's settings object: the stored settings, the folder layout, the fixed web
// addresses, the log file and the secrets of the account.
class PictaroConfig {
public:
    PictaroConfig();
    PictaroConfig(const PictaroConfig&) = delete;
    PictaroConfig& operator=(const PictaroConfig&) = delete;

    // Folders, log file and settings, in that order. False when the configuration folder
    // cannot be created; the caller reports it and ends the program.
    bool Start();

    Settings& GetSettings() { return m_settings; }
    const Settings& GetSettings() const { return m_settings; }
    const ProgramPaths& GetPaths() const { return m_paths; }
    // Moves the program's folders elsewhere for the rest of the run (a test's own folders).
    void UsePaths(const ProgramPaths& paths) { m_paths = paths; }
    const WebAddresses& GetAddresses() const { return m_addresses; }
    SettingsStore& Store() { return m_store; }

    // The password from the secret store, moving one left in the settings by an earlier
    // version. Separate from the settings load: the secret store answers over D-Bus, and
    // nothing needs the password before the window is up.
    void LoadPassword();
    const wxString& Password() const { return m_password; }
    // The signed-in account's password, for this run and in the secret store; false when the
    // secret store did not take it, so that it lasts only until the program ends.
    bool KeepPassword(const wxString& password);

    // False when no secret store is reachable or it refused the value.
    bool SaveSecret(const wxString& key, const wxString& text);
    bool LoadSecret(const wxString& key, wxString& text) const;
    // The service name of a secret-store slot.
    wxString SecretService(const wxString& key) const;

private:
    void LoadSettings();

    SettingsStore m_store;
    Settings m_settings;
    ProgramPaths m_paths;
    WebAddresses m_addresses;
    LogFile m_log;
    SecretStore m_secrets;
    wxString m_secretStoreName;
    wxString m_password;
};
