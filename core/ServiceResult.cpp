/*
 * Maps a raw WebReply to a ServiceOutcome: first from the transfer error and the HTTP status,
 * then, only for a clean transfer, from the "ret" field of the parsed body.
 */
#include "core/ServiceResult.h"

namespace {

// The order of checks decides ties, e.g. status 429 with TooLarge gives LimitExceeded, status 500
// with TooLarge gives NetworkError, status 200 with TooLarge gives Unreadable, and status 0 gives
// NetworkError.
ServiceOutcome TransferOutcome(const WebReply& reply) {
    if (reply.error == TransferError::HostNotFound) return ServiceOutcome::ServerNotFound;
    if (reply.error == TransferError::Aborted) return ServiceOutcome::Aborted;
    if (reply.status == 429) return ServiceOutcome::LimitExceeded;
    if (reply.status < 100 || reply.status >= 400) return ServiceOutcome::NetworkError;
    // A status came and it was not an error: a reply cut at its limit is a reply nobody reads.
    if (reply.error == TransferError::TooLarge) return ServiceOutcome::Unreadable;
    return reply.error == TransferError::None ? ServiceOutcome::Success
                                              : ServiceOutcome::NetworkError;
}

}  // namespace

ServiceResult ClassifyServiceReply(const WebReply& reply) {
    ServiceResult result;
    result.status = reply.status;
    result.outcome = TransferOutcome(reply);
    // Other outcomes keep the status but leave the fields empty; only a success has its body
    // parsed.
    if (result.outcome != ServiceOutcome::Success) return result;

    ParseReplyFields(wxString::FromUTF8(reply.body.data(), reply.body.size()), result.fields);
    if (!result.fields.Has("ret")) {
        result.outcome = ServiceOutcome::Unreadable;
    } else if (result.fields.Value("ret") != "0") {
        result.outcome = ServiceOutcome::Refused;
    }
    return result;
}
