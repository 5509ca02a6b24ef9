#pragma once

#include <ctime>

#include "core/BackgroundRequest.h"
#include "core/SelfUpdatePolicy.h"

class Settings;
struct ProgramPaths;

// Starts the update worker at most once a day, and stops it: at exit the transfer is aborted and
// the thread joined. Create, use and destroy it on the GUI thread.
class UpdateChecker {
public:
    UpdateChecker(Settings& settings, const ProgramPaths& paths, SelfUpdatePolicy policy);

    // Starts the worker when the policy allows it and a check is due ("lastUpdateTime" 24 hours
    // or more ago); false when nothing was started.
    bool CheckForUpdate(std::time_t now = std::time(nullptr));
    bool IsRunning() const { return m_worker.IsRunning(); }
    // Aborts the transfer and joins the thread; the worker writes nothing more.
    void Stop() { m_worker.Abort(); }

private:
    Settings& m_settings;
    const ProgramPaths& m_paths;
    SelfUpdatePolicy m_policy;
    BackgroundRequest m_worker;
};
