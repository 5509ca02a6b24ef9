#pragma once

#include <wx/string.h>

#include "core/ServiceResult.h"

// Who asked: each shows or logs its own words for the same outcome.
enum class ServiceCaller { UpdateCheck, SignIn, Upload };

// Translated texts; empty when there is nothing to show or to log.
struct ServiceMessage {
    wxString shown;   // for the caller's status line
    wxString logged;  // for the program's log
};

ServiceMessage MessageFor(ServiceCaller caller, const ServiceResult& result);
