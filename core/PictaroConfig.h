#pragma once

#include <cstdio>
#include <memory>

#include <wx/string.h>

#include "core/SettingsStore.h"
#include "base/SelectionRect.h"
#include "platform/SecretStore.h"

class wxLog;

// The program's settings: in-memory values kept in step with the per-user store, fixed
// addresses, the folder layout, the log file and the secret store.
class PictaroConfig {
public:
    PictaroConfig();
    ~PictaroConfig();
    PictaroConfig(const PictaroConfig&) = delete;
    PictaroConfig& operator=(const PictaroConfig&) = delete;

    // Folders, log file and settings, in that order. False when the configuration folder
    // cannot be created; the caller reports it and ends the program.
    bool Start();

    bool WriteIfAbsent(const wxString& key, long value);
    bool WriteIfAbsent(const wxString& key, const wxString& value);
    bool WriteSetting(const wxString& key, long value);
    bool WriteSetting(const wxString& key, const wxString& value);
    void LoadSettings();
    // The password from the secret store, moving one left in the settings by an earlier
    // version. Separate from the settings load: the secret store answers over D-Bus, and
    // nothing needs the password before the window is up.
    void LoadPassword();
    void SaveCropRect();

    // False when no secret store is reachable or it refused the value.
    bool SaveSecret(const wxString& key, const wxString& text);
    bool LoadSecret(const wxString& key, wxString& text) const;

    // Makes sure a folder exists below the program folder (true) or the configuration folder.
    bool EnsureFolder(const wxString& relativePath, bool underProgramFolder) const;

    SettingsStore& Store() { return m_store; }
    wxString LogFilePath() const { return configFolder + "/Pictaro.log"; }
    wxString HelpAnimationPath() const { return configFolder + "/help.gif"; }

    const wxString version;
    wxString serviceHost;
    int servicePort = 80;
    wxString secretStoreName;
    int cropMode = 0;
    SelectionRect cropRect;

    wxString docSite;
    wxString docSiteCopy;
    wxString gallerySite;
    wxString registerPage;
    wxString uploadHelp;
    wxString supportPage;
    wxString ocrHelp;
    wxString imageEditHelp;

    wxString configFolder;
    wxString downloadFolder;
    wxString downloadedProgramFile;
    wxString programFile;
    wxString programFolder;
    wxString ocrFolder;

    wxString name;
    wxString randomName;
    wxString email;
    wxString password;
    wxString hostName;
    wxString osDescription;
    bool registered = false;
    int bonusPoint = 100;
    wxString defaultEditor;
    int useClipboard = 0;
    int useHotKey = 0;
    int exportWhenCrop = 0;

private:
    void SetFixedValues();
    bool MakePaths();
    void OpenLog();
    void CloseLog();
    wxString SecretService(const wxString& key) const;

    SettingsStore m_store;
    SecretStore m_secrets;
    FILE* m_logFile = nullptr;
    wxLog* m_logTarget = nullptr;
};
