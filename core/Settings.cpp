/*
 * Binds each setting to its store key and fallback, writes a first start's defaults without
 * replacing kept values, and loads the settings from one read of the file. Construction sets only
 * the fallbacks; stored values reach memory only through LoadAll. WriteDefaults touches the file
 * alone, so when it runs after LoadAll the written defaults stay out of memory until the next
 * load, e.g. HostName keeps its empty fallback.
 */
#include "core/Settings.h"

#include <wx/utils.h>

#include "platform/PaintPrograms.h"

namespace {

// The points an account starts with.
constexpr long kStartingPoints = 100;

// Copies the given entries onto the end, keeping their order.
void Append(std::vector<StoreEntry>& entries, std::vector<StoreEntry> more) {
    entries.insert(entries.end(), more.begin(), more.end());
}

}  // namespace

// The settings hold only a reference to the store, so the store must outlive this object; m_store
// is initialised last, after every setting.
Settings::Settings(SettingsStore& store)
    : CropMode(store, "cropMode", 0),
      CropRect(store, "cropRect", SelectionRect{}),
      DefaultEditor(store, "settingDefaultEditor", kPaintChoice),
      UseClipboard(store, "settingUseClipboard", true),
      UseHotKey(store, "settingUseHotKey", false),
      ExportWhenCrop(store, "settingExportWhenCrop", false),
      SmoothScaling(store, "settingSmoothScaling", false),
      HostName(store, "hostName", wxString()),
      OsDescription(store, "osDescription", wxString()),
      Name(store, "name", wxString()),
      RandomName(store, "randomName", wxString()),
      Email(store, "email", wxString()),
      BonusPoint(store, "bonusPoint", 0),
      AnonymousPoints(store, "randbBonusPoint", 0),
      Registered(store, "registered", false),
      AutoUpdate(store, "settingAutoUpdate", true),
      LastUpdateTime(store, "lastUpdateTime", 0),
      LatestExeMD5(store, "latestExeMD5", wxString()),
      LatestExeSig(store, "latestExeSig", wxString()),
      OcrCredentialPrefix(store, "ocrCredentialPrefix", wxString()),
      m_store(store) {}

// All defaults go through one WriteIfAbsent, so a key already in the file keeps its value (a
// stored CropMode of 2 stays 2) and the result is false only when that single save fails.
// BonusPoint's fallback is 0, but a first start stores kStartingPoints, 100.
bool Settings::WriteDefaults(const wxString& hostName, const wxString& randomName) {
    std::vector<StoreEntry> defaults;
    Append(defaults, CropMode.Entries(0));
    Append(defaults, DefaultEditor.Entries(kPaintChoice));
    Append(defaults, HostName.Entries(hostName));
    // Asking the toolkit runs "uname" in a shell: only worth it when the value is missing.
    if (!m_store.Has(OsDescription.Key())) Append(defaults, OsDescription.Entries(wxGetOsDescription()));
    Append(defaults, Name.Entries(wxString()));
    Append(defaults, RandomName.Entries(randomName));
    Append(defaults, Email.Entries(wxString()));
    Append(defaults, BonusPoint.Entries(kStartingPoints));
    return m_store.WriteIfAbsent(defaults);
}

void Settings::LoadAll() {
    // One copy of the file serves every setting; the lambda runs after the store's lock is
    // released.
    m_store.Read([this](const wxFileConfig& c) {
        CropMode.Load(c);
        CropRect.Load(c);
        DefaultEditor.Load(c);
        UseClipboard.Load(c);
        UseHotKey.Load(c);
        ExportWhenCrop.Load(c);
        SmoothScaling.Load(c);
        HostName.Load(c);
        OsDescription.Load(c);
        Name.Load(c);
        RandomName.Load(c);
        Email.Load(c);
        BonusPoint.Load(c);
        AnonymousPoints.Load(c);
        Registered.Load(c);
        AutoUpdate.Load(c);
        LastUpdateTime.Load(c);
        LatestExeMD5.Load(c);
        LatestExeSig.Load(c);
        OcrCredentialPrefix.Load(c);
    });
}

// The values in memory change first, so they hold for the run even when the single save of both
// entries fails.
bool Settings::WriteAnnouncedBuild(const wxString& md5, const wxString& sig) {
    LatestExeMD5.Set(md5);
    LatestExeSig.Set(sig);
    std::vector<StoreEntry> entries = LatestExeMD5.Entries(md5);
    Append(entries, LatestExeSig.Entries(sig));
    return m_store.Write(entries);
}
