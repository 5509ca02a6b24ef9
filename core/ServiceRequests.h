#pragma once

#include <wx/string.h>

#include "base/BaseAddress.h"
#include "base/UploadForm.h"
#include "core/ServiceResult.h"
#include "core/WebClient.h"

// The requests of the sign-in and the upload, built from their inputs, and their runs. The
// values travel form-encoded, so any character of an address or password arrives as typed.
// Nothing here logs or stores a value it is given.

// GET "/api/clientLogin" with "email" and "password" in the query.
WebRequest SignInRequest(const BaseAddress& service, const wxString& email,
                         const wxString& password);
// POST "/api/anonymousUploadImage" with the multipart body of the form.
WebRequest UploadRequest(const BaseAddress& service, const UploadForm& form);

// Runs a request on the calling thread and classifies its reply.
ServiceResult PerformServiceRequest(WebClient& client, const WebRequest& request);

ServiceResult SignIn(WebClient& client, const BaseAddress& service, const wxString& email,
                     const wxString& password);
ServiceResult Upload(WebClient& client, const BaseAddress& service, const UploadForm& form);
