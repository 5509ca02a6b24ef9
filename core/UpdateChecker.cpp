/*
 * Starts a background update check only when no worker is running, the self-update policy allows
 * it and a check is due. It then hands the worker a snapshot of settings and paths, plus a pointer
 * to the settings it writes back to; the completion callback does nothing.
 */
#include "core/UpdateChecker.h"

#include "base/UpdateReply.h"
#include "core/Settings.h"
#include "core/UpdateThread.h"

UpdateChecker::UpdateChecker(Settings& settings, const ProgramPaths& paths, SelfUpdatePolicy policy)
    : m_settings(settings), m_paths(paths), m_policy(std::move(policy)) {}

bool UpdateChecker::CheckForUpdate(std::time_t now) {
    if (m_worker.IsRunning() || !m_policy.Allows(m_settings)) return false;
    if (!IsUpdateCheckDue(m_settings.LastUpdateTime.Read(), static_cast<long>(now))) return false;
    // The snapshot is taken on the calling thread and moved into the task, so the worker reads its
    // own copy.
    UpdateSnapshot snapshot = UpdateSnapshot::Take(m_settings, m_paths);
    Settings* settings = &m_settings;
    return m_worker.Start(
        [snapshot = std::move(snapshot), settings](WebClient& client) {
            UpdateThread(client, *settings, snapshot).Run();
            return true;
        },
        [](bool) {});
}
