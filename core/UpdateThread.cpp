/*
 * Runs one update check on the worker thread. IsLatest posts the snapshot to the update host and
 * keeps the announcement. Run then either records the check time or, when a newer build is worth
 * fetching and not yet downloaded, has DownloadLatest fetch the archive to a ".part" file, rename
 * it and extract the program. The check time is written only when nothing is to be fetched or when
 * both download and extraction succeed, so any failure leaves the next check due. An aborted
 * client ends each step without logging a failure.
 */
#include "core/UpdateThread.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include <ctime>

#include "base/DownloadLink.h"
#include "base/FileDigest.h"
#include "base/FormCodec.h"
#include "base/VersionText.h"
#include "core/ArchiveEntry.h"
#include "core/Endpoints.h"
#include "core/ProgramPaths.h"
#include "core/ServiceMessages.h"
#include "core/ServiceRequests.h"
#include "core/Settings.h"

namespace {

// The check is small: five seconds to connect and five in all.
constexpr long kCheckTimeoutMs = 5000;
// The download's time-out is for silence: a large archive on a slow line takes longer in all.
constexpr long kDownloadStallMs = 10000;
// Thirty minutes for the whole download, on top of the ten-second stall limit.
constexpr long kDownloadTotalMs = 30 * 60 * 1000;

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

bool IsSuccessStatus(long status) {
    return status >= 200 && status < 300;
}

// Reports a download failure in the update check's own words by wrapping the bare status in a
// network-error result.
void LogNetworkError(long status) {
    ServiceResult failed;
    failed.outcome = ServiceOutcome::NetworkError;
    failed.status = status;
    wxLogMessage("%s", MessageFor(ServiceCaller::UpdateCheck, failed).logged);
}

}  // namespace

UpdateSnapshot UpdateSnapshot::Take(const Settings& settings, const ProgramPaths& paths) {
    UpdateSnapshot snapshot;
    snapshot.version = kPictaroVersion;
    snapshot.name = settings.Name.Read();
    snapshot.hostName = settings.HostName.Read();
    snapshot.bonusPoint = settings.BonusPoint.Read();
    snapshot.osDescription = settings.OsDescription.Read();
    snapshot.updateHost = UpdateAddress();
    snapshot.files = UpdateFiles::For(paths);
    return snapshot;
}

// Joins the fields in their fixed order as key=value pairs separated by '&', for example a bonus
// point of 3 gives "bonus_point=3"; only the values are encoded.
std::string UpdateCheckBody(const UpdateSnapshot& snapshot) {
    const std::pair<const char*, std::string> fields[] = {
        {"app_version", Utf8(snapshot.version)},
        {"name", Utf8(snapshot.name)},
        {"client_name", Utf8(snapshot.hostName)},
        {"bonus_point", std::to_string(snapshot.bonusPoint)},
        {"client_os_desc", Utf8(snapshot.osDescription)},
    };
    std::string body;
    for (const auto& [key, value] : fields) {
        if (!body.empty()) body += '&';
        body += std::string(key) + "=" + FormEncode(value);
    }
    return body;
}

UpdateThread::UpdateThread(WebClient& client, Settings& settings, UpdateSnapshot snapshot)
    : m_client(client), m_settings(settings), m_snapshot(std::move(snapshot)) {}

void UpdateThread::Run() {
    // The || makes IsLatest run first, so WorthFetching is read only after the announcement has
    // been filled in.
    if (IsLatest() || !m_announcement.WorthFetching()) {
        if (m_announcement.newer) {
            wxLogMessage(
                "The newer build comes without a link, a digest or a signature; nothing "
                "is fetched.");
        }
        // An aborted check did not happen: it is asked again at the next start.
        if (!m_client.Aborted()) WriteCheckTime();
        return;
    }
    // A file already matching the announced digest waits for the next start, which installs it.
    const wxString& program = m_snapshot.files.downloadedProgram;
    // Returning here also skips WriteCheckTime, so the check stays due until that build is
    // installed and its file is gone.
    if (wxFileExists(program) && FileDigest(program) == m_announcement.hash) return;
    // The result of DownloadLatest is not used; a link that cannot be parsed also leaves the check
    // time unwritten.
    if (!m_client.Aborted()) DownloadLatest();
}

bool UpdateThread::IsLatest() {
    WebRequest request;
    request.method = "POST";
    request.base = m_snapshot.updateHost;
    request.path = "/api/version/latest";
    request.body = UpdateCheckBody(m_snapshot);
    request.contentType = "application/x-www-form-urlencoded;charset=UTF-8";
    request.connectTimeoutMs = kCheckTimeoutMs;
    request.totalTimeoutMs = kCheckTimeoutMs;
    const ServiceResult result = PerformServiceRequest(m_client, request);
    const wxString logged = MessageFor(ServiceCaller::UpdateCheck, result).logged;
    if (!logged.empty()) wxLogMessage("%s", logged);
    if (result.outcome != ServiceOutcome::Success) return true;

    // The reply fields are judged against this build's parsed version.
    m_announcement = ReadUpdateReply(result.fields, ParseVersion(m_snapshot.version));
    if (!m_announcement.newer) return true;
    // Stored so that the start-up installer can match the downloaded file against them; a failed
    // write is only logged, and the download still goes ahead.
    if (!m_settings.WriteAnnouncedBuild(m_announcement.hash, m_announcement.sig)) {
        wxLogWarning("The digest and signature of the newer build could not be stored.");
    }
    return false;
}

bool UpdateThread::DownloadLatest() {
    wxLogInfo("Start download");
    const std::optional<DownloadLink> link = ParseDownloadLink(Utf8(m_announcement.link));
    if (!link) {
        wxLogMessage("downloadHttpPath can't be parsed.");
        return false;
    }
    // Either step failing still returns true, so true means only that the link could be parsed.
    if (FetchArchive(link->base, link->target) && ExtractProgram()) WriteCheckTime();
    return true;
}

// The archive arrives under a temporary name and gets its own only when it is whole.
bool UpdateThread::FetchArchive(const BaseAddress& base, const std::string& target) {
    const UpdateFiles& files = m_snapshot.files;
    // The archive's name with ".part" appended; a download that breaks off never leaves a file
    // under the archive's own name.
    const wxString part = files.archive + ".part";
    WebRequest request;
    request.method = "GET";
    request.base = base;
    request.path = target;
    request.connectTimeoutMs = kDownloadStallMs;
    request.stallTimeoutMs = kDownloadStallMs;
    // The stall limit ends a silent transfer early, and the total limit caps a slow one that keeps
    // moving.
    request.totalTimeoutMs = kDownloadTotalMs;
    request.downloadFile = Utf8(part);
    // The same limit as for the extracted program.
    request.maxFileBytes = kMaxUpdateBytes;
    const WebReply reply = m_client.Perform(request);
    // The rename overwrites an archive left by an earlier run.
    if (reply.error == TransferError::None && IsSuccessStatus(reply.status) &&
        wxRenameFile(part, files.archive, true)) {
        return true;
    }
    if (wxFileExists(part)) wxRemoveFile(part);
    // An abort is not a failure worth logging.
    if (reply.error == TransferError::Aborted) return false;
    // Also reached when the transfer succeeded but the status was not 2xx or the rename failed.
    LogNetworkError(reply.status);
    if (reply.error == TransferError::TooLarge) {
        wxLogMessage("The update archive is larger than %lld bytes.", kMaxUpdateBytes);
    } else if (reply.error != TransferError::None) {
        wxLogMessage("The update archive could not be downloaded: %s", reply.detail);
    }
    return false;
}

bool UpdateThread::ExtractProgram() {
    const UpdateFiles& files = m_snapshot.files;
    const ArchiveEntryResult result =
        ExtractArchiveEntry(files.archive, kArchiveProgramEntry, files.downloadedProgram,
                            kMaxUpdateBytes, [this] { return m_client.Aborted(); });
    if (result == ArchiveEntryResult::Extracted) return true;
    // Stopped means the abort test ended the extraction, so it is passed over silently.
    if (result != ArchiveEntryResult::Stopped) {
        wxLogMessage("No program taken from the update archive: %s.",
                     DescribeArchiveEntryResult(result));
    }
    return false;
}

void UpdateThread::WriteCheckTime() {
    // The current time is stored as seconds since the epoch, the same scale that CheckForUpdate
    // compares against.
    if (!m_settings.LastUpdateTime.Write(static_cast<long>(std::time(nullptr)))) {
        wxLogWarning("The time of the update check could not be stored.");
    }
}
