#pragma once

#include "base/ReplyFields.h"
#include "core/WebRequest.h"

// What a reply of our service or update host means. The order is the order of the messages'
// table (ServiceMessages.cpp).
enum class ServiceOutcome {
    ServerNotFound,  // the host name did not resolve
    LimitExceeded,   // status 429
    NetworkError,    // any other failure of the transfer, with the status when one came
    Unreadable,      // no "ret" in the reply, or a reply over the size limit
    Refused,         // "ret" is not "0"
    Success,         // "ret" is "0"
    Aborted,         // the request was called off; nobody is told
};

struct ServiceResult {
    ServiceOutcome outcome = ServiceOutcome::NetworkError;
    long status = 0;  // the HTTP status, 0 when none came
    ReplyFields fields;
};

ServiceResult ClassifyServiceReply(const WebReply& reply);
