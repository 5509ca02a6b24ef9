#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseAddress.h"

// One request of the web client. Values in `query` are form-encoded by the client, so whatever
// they hold arrives at the server as the same text.
struct WebRequest {
    std::string method = "GET";
    BaseAddress base;
    std::string path = "/";
    std::vector<std::pair<std::string, std::string>> query;
    std::string body;
    std::string contentType;
    long connectTimeoutMs = 8000;
    long totalTimeoutMs = 8000;
    // When not 0: the transfer fails once nothing has arrived for this long, however long it
    // runs in all (a large download on a slow line).
    long stallTimeoutMs = 0;
    // A longer reply is cut off there and counts as unreadable.
    std::size_t maxReplyBytes = 1024 * 1024;
    // When set, the reply's body goes to this file instead of memory, up to maxFileBytes; the
    // file is removed when the transfer fails.
    std::string downloadFile;
    std::size_t maxFileBytes = 0;

    // The path with its encoded query.
    std::string Target() const;
};

// How the transfer itself went, before anyone looks at what the reply says.
enum class TransferError {
    None,          // a status line came and the whole body was read
    HostNotFound,  // the host name did not resolve; nothing was sent
    TooLarge,      // the body passed the request's limit and was cut off there
    Aborted,       // WebClient::Abort
    Failed,        // anything else: refused, time-out, certificate, cut reply, file...
};

struct WebReply {
    TransferError error = TransferError::Failed;
    long status = 0;  // the HTTP status, 0 when none came
    std::string body;
    std::string detail;  // the transfer library's words for a failure, for the log
};
