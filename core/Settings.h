#pragma once

#include "core/Setting.h"

// Every stored setting of the program, with its key and its value when the store has none.
class Settings {
public:
    explicit Settings(SettingsStore& store);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // What a first start stores: the identity of this account and computer, and the choices
    // that must exist. Kept values stay as they are.
    bool WriteDefaults(const wxString& hostName, const wxString& randomName);
    // Every value from the store, in one read.
    void LoadAll();

    SettingsStore& Store() { return m_store; }

    // The crop mode the program starts in; choosing another in the menu lasts for the run only.
    IntSetting CropMode;
    // The selection saved at close and loaded by the "load box" command.
    RectSetting CropRect;
    TextSetting DefaultEditor;
    BoolSetting UseClipboard;
    BoolSetting UseHotKey;
    BoolSetting ExportWhenCrop;
    // Icon sizes below the original made by area instead of nearest neighbour.
    BoolSetting SmoothScaling;
    // As recorded at the first start on this account.
    TextSetting HostName;
    TextSetting OsDescription;
    // The account.
    TextSetting Name;
    TextSetting RandomName;
    TextSetting Email;
    IntSetting BonusPoint;
    // The anonymous user's points, put aside while an account is signed in.
    IntSetting AnonymousPoints;
    BoolSetting Registered;
    // The self-update: the user's switch, when the update host was last asked (seconds since
    // 1970), and the digest and signature of the newer build it announced.
    BoolSetting AutoUpdate;
    IntSetting LastUpdateTime;
    TextSetting LatestExeMD5;
    TextSetting LatestExeSig;
    // The online text recognition's credential in its stored form (EncodeCredentialPrefix);
    // empty, as by default, for the offline engine.
    TextSetting OcrCredentialPrefix;

    // The announced build's digest and signature, in one save: the two belong together.
    bool WriteAnnouncedBuild(const wxString& md5, const wxString& sig);

private:
    SettingsStore& m_store;
};
