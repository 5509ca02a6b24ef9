#include "core/PictaroConfig.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "platform/FolderTree.h"
#include "base/FormCodec.h"
#include "base/TimeStamp.h"
#include "base/VersionText.h"

namespace {

// The secret-store name travels scrambled, like every other stored secret detail.
const char kScrambledSecretStoreName[] = "Slfwdur";
const char kDocHost[] = "pictaro.app";
const char kGalleryHost[] = "gallery.pictaro.app";
const char kServiceHost[] = "service.pictaro.app";
const char kPasswordSlot[] = "ah01";

}  // namespace

PictaroConfig::PictaroConfig() : version(kPictaroVersion), m_store(wxString()) {}

PictaroConfig::~PictaroConfig() { CloseLog(); }

bool PictaroConfig::Start() {
    SetFixedValues();
    if (!MakePaths()) return false;
    // The log opens before the settings load, so that what the load reports (a secret store
    // that cannot be reached, say) lands in this run's log file.
    OpenLog();
    LoadSettings();
    return true;
}

void PictaroConfig::SetFixedValues() {
    serviceHost = kServiceHost;
    servicePort = 80;
    secretStoreName = UnscrambleText(kScrambledSecretStoreName);
    const wxString doc = wxString(kDocHost) + "/doc";
    docSite = doc;
    docSiteCopy = doc;
    gallerySite = wxString("https://") + kGalleryHost;
    registerPage = gallerySite + "/register";
    uploadHelp = doc + "/0044UploadImage/";
    supportPage = doc + "/0031About/#support-me";
    ocrHelp = doc + "/0042OCR/";
    imageEditHelp = doc + "/0051ImageEdit/#inner-edit";
    cropMode = 0;
}

bool PictaroConfig::MakePaths() {
    // Without the XDG layout the toolkit would put the store straight into $HOME.
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    if (m_store.FilePath().empty()) {
        // The application name comes from the executable's file name.
        wxAppConsole* app = wxAppConsole::GetInstance();
        const wxString appName = app ? app->GetAppName() : wxString("Pictaro");
        m_store = SettingsStore(SettingsStore::DefaultFilePath(appName));
    }
    configFolder = wxStandardPaths::Get().GetUserConfigDir() + "/Pictaro";
    programFile = wxStandardPaths::Get().GetExecutablePath();
    programFile.Replace("\\", "/");
    programFolder = programFile.BeforeLast('/');
    downloadFolder = configFolder + "/Download";
    if (!EnsureFolder("Download", false)) return false;
    downloadedProgramFile = downloadFolder + "/Pictaro.exe";
    ocrFolder = programFolder + "/PictaroExport/OCR";
    return true;
}

void PictaroConfig::OpenLog() {
    m_logFile = std::fopen(LogFilePath().fn_str(), "w+");
    // With no file the target writes to standard error instead.
    m_logTarget = new wxLogStderr(m_logFile);
    delete wxLog::SetActiveTarget(m_logTarget);
}

void PictaroConfig::CloseLog() {
    // The toolkit deletes whatever target is active when it shuts down before us; ours is
    // ours to delete only while it is still the active one.
    wxLog* active = wxLog::SetActiveTarget(nullptr);
    if (active == m_logTarget) {
        delete m_logTarget;
    } else {
        wxLog::SetActiveTarget(active);
    }
    m_logTarget = nullptr;
    if (m_logFile) std::fclose(m_logFile);
    m_logFile = nullptr;
}

bool PictaroConfig::WriteIfAbsent(const wxString& key, long value) {
    return m_store.WriteIfAbsent(key, value);
}

bool PictaroConfig::WriteIfAbsent(const wxString& key, const wxString& value) {
    return m_store.WriteIfAbsent(key, value);
}

bool PictaroConfig::WriteSetting(const wxString& key, long value) {
    return m_store.Write(key, value);
}

bool PictaroConfig::WriteSetting(const wxString& key, const wxString& value) {
    return m_store.Write(key, value);
}

void PictaroConfig::LoadSettings() {
    WriteIfAbsent("cropMode", static_cast<long>(cropMode));
    defaultEditor = "MSPaint";
    WriteIfAbsent("settingDefaultEditor", defaultEditor);

    m_store.Read([this](const wxFileConfig& c) {
        cropRect.x = c.ReadLong("cropRectX", 0);
        cropRect.y = c.ReadLong("cropRectY", 0);
        cropRect.width = c.ReadLong("cropRectWidth", 0);
        cropRect.height = c.ReadLong("cropRectHeight", 0);
        cropMode = c.ReadLong("cropMode", 0);
        defaultEditor = c.Read("settingDefaultEditor", "MSPaint");
        useClipboard = c.ReadLong("settingUseClipboard", 1);
        useHotKey = c.ReadLong("settingUseHotKey", 0);
        exportWhenCrop = c.ReadLong("settingExportWhenCrop", 0);
    });

    WriteIfAbsent("hostName", wxGetHostName());
    // Asking the toolkit runs "uname" in a shell: only worth it when the value is missing.
    if (!m_store.Has("osDescription")) WriteIfAbsent("osDescription", wxGetOsDescription());

    randomName = wxString::Format("User_%s", MakeTimeStamp());
    name.clear();
    email.clear();
    password.clear();
    WriteIfAbsent("name", wxString());
    WriteIfAbsent("randomName", randomName);
    WriteIfAbsent("email", wxString());
    WriteIfAbsent("bonusPoint", static_cast<long>(bonusPoint));

    m_store.Read([this](const wxFileConfig& c) {
        hostName = c.Read("hostName", wxString());
        osDescription = c.Read("osDescription", wxString());
        name = c.Read("name", wxString());
        randomName = c.Read("randomName", wxString());
        email = c.Read("email", wxString());
    });

    m_store.Read([this](const wxFileConfig& c) {
        registered = c.ReadLong("registered", 0) != 0;
        bonusPoint = c.ReadLong("bonusPoint", 0);
    });
}

// Earlier versions kept the password scrambled in the settings; it belongs in the secret
// store, and the settings copy goes only once the store really holds it.
void PictaroConfig::LoadPassword() {
    if (LoadSecret(kPasswordSlot, password)) return;
    if (!m_store.Has(kPasswordSlot)) return;
    password = UnscrambleText(m_store.ReadText(kPasswordSlot));
    if (SaveSecret(kPasswordSlot, password)) m_store.Delete(kPasswordSlot);
}

void PictaroConfig::SaveCropRect() {
    m_store.Update([this](wxFileConfig& c) {
        return c.Write("cropRectX", static_cast<long>(cropRect.x)) &&
               c.Write("cropRectY", static_cast<long>(cropRect.y)) &&
               c.Write("cropRectWidth", static_cast<long>(cropRect.width)) &&
               c.Write("cropRectHeight", static_cast<long>(cropRect.height));
    });
}

wxString PictaroConfig::SecretService(const wxString& key) const {
    return secretStoreName + "/" + key;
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

bool PictaroConfig::EnsureFolder(const wxString& relativePath, bool underProgramFolder) const {
    return EnsureFolderBelow(underProgramFolder ? programFolder : configFolder, relativePath);
}
