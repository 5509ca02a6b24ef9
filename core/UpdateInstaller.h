#pragma once

#include <functional>

#include "core/SelfUpdatePolicy.h"
#include "core/UpdateFiles.h"

class Settings;

// The start-up half of the self-update, before any window exists: a downloaded build takes the
// running executable's place only when the update key signed it, it is the build the update
// host announced ("latestExeMD5"), and it says it is newer. The signature is checked first,
// before anything runs the file, including its version query.
class UpdateInstaller {
public:
    // Releases the single-instance lock and starts the program at the running executable's
    // path; false when it could not be started (the lock is then taken back).
    using StartNewCopy = std::function<bool()>;

    UpdateInstaller(const Settings& settings, UpdateFiles files, SelfUpdatePolicy policy,
                    StartNewCopy startNewCopy);

    // True to go on starting this program; false when a newer copy was started in its place and
    // this one must end.
    bool UpdateItself();

private:
    bool IsGenuine();
    // The first word of what the file answers to "-V"; empty when it answers nothing.
    wxString QueryVersion() const;
    bool Install();
    void Discard(const wxString& reason);

    const Settings& m_settings;
    UpdateFiles m_files;
    SelfUpdatePolicy m_policy;
    StartNewCopy m_startNewCopy;
};

// Removes the executable an earlier installation moved aside, when there is one.
void DeleteOldExecutable(const UpdateFiles& files);
