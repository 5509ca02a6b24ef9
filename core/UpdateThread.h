#pragma once

#include <wx/string.h>

#include <string>

#include "base/BaseAddress.h"
#include "base/UpdateReply.h"
#include "core/UpdateFiles.h"
#include "core/WebClient.h"

class Settings;
struct ProgramPaths;

// What the worker needs, copied on the GUI thread before it starts, so it never reads the
// settings while the user changes them.
struct UpdateSnapshot {
    wxString version;
    wxString name;
    wxString hostName;
    long bonusPoint = 0;
    wxString osDescription;
    BaseAddress updateHost;
    UpdateFiles files;

    static UpdateSnapshot Take(const Settings& settings, const ProgramPaths& paths);
};

// The update check's form body; every value form-encoded, so an "&" or "=" in a computer name
// stays inside its field.
std::string UpdateCheckBody(const UpdateSnapshot& snapshot);

// The update worker: asks the update host for a newer build and, when there is one, downloads
// its archive and takes the program out of it. It reports to the log only, writes the
// "lastUpdateTime", "latestExeMD5" and "latestExeSig" keys through the store, and stops doing
// anything once its client is aborted.
class UpdateThread {
public:
    UpdateThread(WebClient& client, Settings& settings, UpdateSnapshot snapshot);

    // The whole worker: check, and download when a newer build is announced.
    void Run();
    // True when there is nothing to fetch, also after any failure; false when a newer build was
    // announced (its digest and signature are then stored).
    bool IsLatest();
    // False only when the link cannot be used.
    bool DownloadLatest();

    const UpdateAnnouncement& Announcement() const { return m_announcement; }

private:
    bool FetchArchive(const BaseAddress& base, const std::string& target);
    bool ExtractProgram();
    void WriteCheckTime();

    WebClient& m_client;
    Settings& m_settings;
    UpdateSnapshot m_snapshot;
    UpdateAnnouncement m_announcement;
};
