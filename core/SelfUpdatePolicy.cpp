/*
 * Decides whether self-update may run. Blocker checks, in order, the build flag, whether an update
 * key is present, whether it is usable, the AutoUpdate setting and write access to the program
 * folder, and returns the first reason found. Allows turns that into yes or no and logs only the
 * first refusal of the process.
 */
#include "core/SelfUpdatePolicy.h"

#include <unistd.h>
#include <wx/log.h>

#include <atomic>

#include "base/UpdateSignature.h"
#include "core/Settings.h"
#include "core/UpdateKey.h"

SelfUpdatePolicy::SelfUpdatePolicy(bool built, std::string publicKey, wxString programFolder)
    : m_built(built),
      m_publicKey(std::move(publicKey)),
      m_programFolder(std::move(programFolder)) {}

SelfUpdatePolicy SelfUpdatePolicy::ForThisBuild(const wxString& programFolder) {
    return SelfUpdatePolicy(SelfUpdateBuilt(), UpdatePublicKey(), programFolder);
}

wxString SelfUpdatePolicy::Blocker(const Settings& settings) const {
    if (!m_built) return "Self-update is not part of this build.";
    if (m_publicKey.empty()) {
        return "Self-update is off: this build carries no update key, so no download could be "
               "verified.";
    }
    if (!IsUsableUpdateKey(m_publicKey)) {
        return "Self-update is off: the update key of this build is not a P-256 public key.";
    }
    if (!settings.AutoUpdate.Read()) return "Self-update is off in the settings.";
    // Checked last, so a build without self-update or without a key reports that reason even when
    // the folder is also unwritable.
    if (access(m_programFolder.fn_str(), W_OK) != 0) {
        return wxString::Format(
            "Self-update is off: the program folder %s is not writable by this user.",
            m_programFolder);
    }
    return wxString();
}

bool SelfUpdatePolicy::Allows(const Settings& settings) const {
    const wxString blocker = Blocker(settings);
    if (blocker.empty()) return true;
    // The flag is static, so it is shared by every instance. exchange lets only one caller log,
    // even when two callers refuse at the same time.
    static std::atomic<bool> logged{false};
    if (!logged.exchange(true)) wxLogMessage("%s", blocker);
    return false;
}
