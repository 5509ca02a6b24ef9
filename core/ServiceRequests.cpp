/*
 * Builds the sign-in and upload requests from their inputs and runs them through a WebClient,
 * turning each reply into a ServiceResult with ClassifyServiceReply. The builders only fill in
 * request fields, so a caller may build a request now and run it later with PerformServiceRequest;
 * SignIn and Upload simply pair a builder with that run.
 */
#include "core/ServiceRequests.h"

#include "base/MultipartBody.h"

namespace {

constexpr long kConnectTimeoutMs = 8000;
constexpr long kSignInTimeoutMs = 8000;
// The pictures of an upload may need longer than a sign-in on a slow line.
constexpr long kUploadTimeoutMs = 30000;

// The std::string copies the UTF-8 bytes out of the temporary buffer that utf8_str returns, so
// non-ASCII characters of an address or password survive as bytes.
std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

}  // namespace

WebRequest SignInRequest(const BaseAddress& service, const wxString& email,
                         const wxString& password) {
    WebRequest request;
    request.method = "GET";
    request.base = service;
    request.path = "/api/clientLogin";
    // The raw UTF-8 values go in as name/value pairs; nothing here escapes them.
    request.query = {{"email", Utf8(email)}, {"password", Utf8(password)}};
    request.connectTimeoutMs = kConnectTimeoutMs;
    // Both requests share the connect limit; only the total limit differs, 8 s for a sign-in
    // against 30 s for an upload.
    request.totalTimeoutMs = kSignInTimeoutMs;
    return request;
}

WebRequest UploadRequest(const BaseAddress& service, const UploadForm& form) {
    WebRequest request;
    request.method = "POST";
    request.base = service;
    request.path = "/api/anonymousUploadImage";
    request.body = BuildUploadBody(form);
    request.contentType = MultipartBody::kContentType;
    request.connectTimeoutMs = kConnectTimeoutMs;
    request.totalTimeoutMs = kUploadTimeoutMs;
    return request;
}

// Runs on the calling thread; every reply, an abort included, is mapped by ClassifyServiceReply.
ServiceResult PerformServiceRequest(WebClient& client, const WebRequest& request) {
    return ClassifyServiceReply(client.Perform(request));
}

ServiceResult SignIn(WebClient& client, const BaseAddress& service, const wxString& email,
                     const wxString& password) {
    return PerformServiceRequest(client, SignInRequest(service, email, password));
}

ServiceResult Upload(WebClient& client, const BaseAddress& service, const UploadForm& form) {
    return PerformServiceRequest(client, UploadRequest(service, form));
}
