#include "core/PictaroConfig.h"

#include <wx/app.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "base/FormCodec.h"
#include "base/TimeStamp.h"

namespace {

// The secret-store name travels scrambled, like every other stored secret detail.
const char kScrambledSecretStoreName[] = "Slfwdur";
const char kPasswordSlot[] = "ah01";

}  // namespace

PictaroConfig::PictaroConfig() : m_store(wxString()), m_settings(m_store) {}

bool PictaroConfig::Start() {
    m_secretStoreName = UnscrambleText(kScrambledSecretStoreName);
    m_addresses = WebAddresses::Fixed();
    m_paths = ProgramPaths::ForRunningProgram();
    if (m_store.FilePath().empty()) {
        // The application name comes from the executable's file name.
        wxAppConsole* app = wxAppConsole::GetInstance();
        const wxString appName = app ? app->GetAppName() : wxString("Pictaro");
        m_store = SettingsStore(SettingsStore::DefaultFilePath(appName));
    }
    if (!m_paths.MakeDownloadFolder()) return false;
    // The log opens before the settings load, so that what the load reports (a secret store
    // that cannot be reached, say) lands in this run's log file.
    m_log.Open(m_paths.LogFile());
    LoadSettings();
    return true;
}

void PictaroConfig::LoadSettings() {
    const wxString randomName = wxString::Format("User_%s", MakeTimeStamp());
    if (!m_settings.WriteDefaults(wxGetHostName(), randomName)) {
        wxLogWarning("The settings file %s cannot be written.", m_store.FilePath());
    }
    m_settings.LoadAll();
}

// Earlier versions kept the password scrambled in the settings; it belongs in the secret
// store, and the settings copy goes only once the store really holds it.
void PictaroConfig::LoadPassword() {
    if (LoadSecret(kPasswordSlot, m_password)) return;
    if (!m_store.Has(kPasswordSlot)) return;
    m_password = UnscrambleText(m_store.ReadText(kPasswordSlot));
    if (SaveSecret(kPasswordSlot, m_password)) m_store.Delete(kPasswordSlot);
}

bool PictaroConfig::KeepPassword(const wxString& password) {
    m_password = password;
    return SaveSecret(kPasswordSlot, password);
}

wxString PictaroConfig::SecretService(const wxString& key) const {
    return m_secretStoreName + "/" + key;
}

bool PictaroConfig::SaveSecret(const wxString& key, const wxString& text) {
    wxString reason;
    if (!m_secrets.IsOk(&reason)) {
        wxLogWarning("Secure store cant get %s", reason);
        return false;
    }
    const std::string value(text.utf8_str());
    if (!m_secrets.Save(SecretService(key), key, value, &reason)) {
        wxLogWarning("Secure store cant save.");
        return false;
    }
    return true;
}

bool PictaroConfig::LoadSecret(const wxString& key, wxString& text) const {
    std::string value;
    if (!m_secrets.Load(SecretService(key), nullptr, &value)) return false;
    text = wxString::FromUTF8(value);
    return true;
}
