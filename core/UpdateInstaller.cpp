#include "core/UpdateInstaller.h"

#include <sys/stat.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <optional>
#include <string>

#include "base/Base64Url.h"
#include "base/FileDigest.h"
#include "base/UpdateSignature.h"
#include "base/VersionText.h"
#include "core/Settings.h"
#include "platform/ProcessLauncher.h"

namespace {

constexpr int kVersionQueryTimeoutMs = 10000;
constexpr std::size_t kVersionQueryMaxBytes = 4096;

bool MakeExecutable(const wxString& path, mode_t mode) {
    return chmod(path.fn_str(), mode) == 0;
}

// The toolkit logs an error for a file that is not there; a clean-up has nothing to say.
void RemoveIfThere(const wxString& path) {
    if (wxFileExists(path)) wxRemoveFile(path);
}

}  // namespace

UpdateInstaller::UpdateInstaller(const Settings& settings, UpdateFiles files,
                                 SelfUpdatePolicy policy, StartNewCopy startNewCopy)
    : m_settings(settings),
      m_files(std::move(files)),
      m_policy(std::move(policy)),
      m_startNewCopy(std::move(startNewCopy)) {}

bool UpdateInstaller::UpdateItself() {
    const wxString& downloaded = m_files.downloadedProgram;
    if (!wxFileExists(downloaded) || !m_policy.Allows(m_settings)) return true;
    if (!IsGenuine()) return true;

    const wxString version = QueryVersion();
    if (version.empty()) {
        wxLogMessage("The downloaded program did not tell its version.");
        return true;
    }
    const int order = CompareVersions(ParseVersion(kPictaroVersion), ParseVersion(version));
    if (order < 0) return !Install();
    if (order == 0) {
        wxLogInfo("Delete exe:%d", wxRemoveFile(downloaded) ? 1 : 0);
    }
    return true;
}

// Signature first: a file the update key did not sign is not read any further, let alone run.
bool UpdateInstaller::IsGenuine() {
    const std::optional<std::string> signature =
        DecodeBase64Url(std::string(m_settings.LatestExeSig.Read().utf8_str()));
    if (!signature) {
        Discard("no readable signature was announced for it");
        return false;
    }
    const SignatureCheck check =
        VerifyFileSignature(m_files.downloadedProgram, *signature, m_policy.PublicKey());
    if (check != SignatureCheck::Valid) {
        Discard("its signature is not the update key's");
        return false;
    }
    const wxString digest = FileDigest(m_files.downloadedProgram);
    if (digest.empty() || digest != m_settings.LatestExeMD5.Read()) {
        Discard("it is not the announced build (latestExeMD5)");
        return false;
    }
    return true;
}

void UpdateInstaller::Discard(const wxString& reason) {
    // It can never pass, and the next check only fetches a build again when this one is gone.
    wxLogMessage("The downloaded program is not installed and is deleted: %s.", reason);
    wxRemoveFile(m_files.downloadedProgram);
}

wxString UpdateInstaller::QueryVersion() const {
    const wxString& downloaded = m_files.downloadedProgram;
    if (!MakeExecutable(downloaded, 0700)) return wxString();
    const std::optional<std::string> output = RunForOutput(
        {std::string(downloaded.fn_str()), "-V"}, kVersionQueryTimeoutMs, kVersionQueryMaxBytes);
    if (!output) return wxString();
    const std::string firstLine = output->substr(0, output->find('\n'));
    return wxString::FromUTF8(firstLine.substr(0, firstLine.find(' ')));
}

// The new build is copied beside the executable first, so that every step that can fail comes
// before the running executable is moved, and a failed last step puts it back.
bool UpdateInstaller::Install() {
    const wxString& running = m_files.runningProgram;
    const wxString fresh = m_files.programFolder + "/.Pictaro.new";
    if (!wxCopyFile(m_files.downloadedProgram, fresh, true) || !MakeExecutable(fresh, 0755)) {
        wxLogMessage("The new build could not be copied to %s.", m_files.programFolder);
        RemoveIfThere(fresh);
        return false;
    }
    RemoveIfThere(m_files.oldProgram);
    if (!wxRenameFile(running, m_files.oldProgram, true)) {
        wxLogMessage("The running program could not be moved to %s.", m_files.oldProgram);
        RemoveIfThere(fresh);
        return false;
    }
    if (!wxRenameFile(fresh, running, true)) {
        wxLogMessage("The new build could not be put in place of %s.", running);
        wxRenameFile(m_files.oldProgram, running, true);
        RemoveIfThere(fresh);
        return false;
    }
    // The new build writes its own.
    RemoveIfThere(m_files.helpAnimation);
    RemoveIfThere(m_files.denseHelpAnimation);
    if (!m_startNewCopy()) {
        wxLogMessage("The new build is installed but could not be started; it runs next time.");
        return false;
    }
    return true;
}

void DeleteOldExecutable(const UpdateFiles& files) {
    RemoveIfThere(files.oldProgram);
}
