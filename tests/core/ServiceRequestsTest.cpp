/*
 * Sends sign-in and upload requests through WebClient to a local TestWebServer, over plain HTTP
 * and HTTPS, and checks what the server received. The fixture starts the server and then points
 * PICTARO_CA_FILE at its CA file; Address() turns the server's address into a BaseAddress. The
 * tests check that query values and multipart parts arrive decoded exactly as sent. They also
 * check that the password text never appears in the log, and that the upload body equals what
 * BuildUploadBody produces.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/MultipartBody.h"
#include "core/ServiceRequests.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestWebServer.h"

namespace {

// Holds &, #, space and %, which in an unencoded query would end the value, start a fragment or be
// read as an escape.
const char kPassword[] = "a&b#c d%";

class ServiceRequestsTest : public testing::Test {
protected:
    TestWebServer server;
    ScopedEnv ca{"PICTARO_CA_FILE", nullptr};

    void SetUp() override {
        ASSERT_TRUE(server.Started());
        // The CA file is known only once the server runs, so the value is set here rather than in
        // the member's initializer.
        setenv("PICTARO_CA_FILE", server.CaFile().c_str(), 1);
    }
    BaseAddress Address(bool secure) const {
        return *ParseBaseAddress(secure ? server.HttpsAddress() : server.HttpAddress());
    }
};

UploadForm Form() {
    UploadForm form;
    form.appVersion = "1.2024.2.6";
    form.clientName = "Debian GNU/Linux 12 (bookworm)";
    form.width = 256;
    form.height = 256;
    form.categoryIndex = 6;
    form.title = wxString::FromUTF8("标题");
    form.signedIn = true;
    form.email = "someone@example.com";
    form.accountName = "someone";
    form.password = kPassword;
    // Lengths are given explicitly so the trailing NUL byte is kept; the bytes also hold CR LF,
    // which the multipart body must carry unchanged.
    form.pngBytes = std::string("\x89PNG\r\n\x1a\n\0", 9);
    form.jpegBytes = std::string("\xff\xd8\0\r\n\xff\xd9", 7);
    return form;
}

}  // namespace

// The characters of a typed password that would end a query value or the URL arrive intact.
TEST_F(ServiceRequestsTest, SignInSendsTheTypedValuesForTheServerToDecode) {
    // The reply is a URL whose query holds the fields; ret=0 comes back as Success, and name is
    // read through result.fields.
    server.SetRoute("/api/clientLogin", {200, "http://any.host/?ret=0&name=someone"});
    const wxString email = "first.last@example.com";
    for (const bool secure : {false, true}) {
        WebClient client;
        const ServiceResult result = SignIn(client, Address(secure), email, kPassword);
        EXPECT_EQ(result.outcome, ServiceOutcome::Success);
        EXPECT_EQ(result.fields.Value("name"), "someone");
    }
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const RecordedRequest& request : requests) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.path, "/api/clientLogin");
        EXPECT_EQ(request.query.size(), 2u);
        EXPECT_EQ(request.Query("email"), "first.last@example.com");
        // The server decodes the query, so equality with the raw constant shows that every special
        // character was encoded.
        EXPECT_EQ(request.Query("password"), kPassword);
        EXPECT_TRUE(request.body.empty());
    }
    EXPECT_EQ(requests[0].host, "127.0.0.1:" + std::to_string(server.HttpPort()));
    EXPECT_EQ(requests[1].host, "127.0.0.1:" + std::to_string(server.HttpsPort()));
}

TEST_F(ServiceRequestsTest, PasswordNeverReachesTheLog) {
    server.SetRoute("/api/clientLogin", {200, "http://any.host/?ret=1"});
    LogCapture log;
    // The .invalid host never resolves, so the failure path gets logged as well as the plain and
    // secure replies.
    const BaseAddress addresses[] = {Address(false), Address(true),
                                     *ParseBaseAddress("http://no-such-host.invalid")};
    for (const BaseAddress& address : addresses) {
        WebClient client;
        SignIn(client, address, "someone@example.com", kPassword);
        Upload(client, address, Form());
    }
    wxLog::FlushActive();
    // Neither the raw form nor its percent-encoded form may appear.
    EXPECT_FALSE(log.Text().Contains("b#c")) << log.Text();
    EXPECT_FALSE(log.Text().Contains("b%23c")) << log.Text();
}

TEST_F(ServiceRequestsTest, UploadPostsTheMultipartBodyAsTheServiceReadsIt) {
    server.SetRoute("/api/anonymousUploadImage", {200, "http://any.host/?ret=0"});
    for (const bool secure : {false, true}) {
        WebClient client;
        EXPECT_EQ(Upload(client, Address(secure), Form()).outcome, ServiceOutcome::Success);
    }
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const RecordedRequest& request : requests) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/api/anonymousUploadImage");
        EXPECT_EQ(request.Header("Content-Type"),
                  "multipart/form-data; formBoundary=-----------Pictaro-20210630");
        EXPECT_EQ(request.Header("Content-Length"), std::to_string(request.body.size()));
        EXPECT_EQ(request.body, BuildUploadBody(Form()));
        // Split where the content type says, the body gives back every part and file.
        ASSERT_EQ(request.parts.size(), 15u);
        EXPECT_TRUE(request.partsClosed);
        EXPECT_EQ(request.parts[6].name, "title");
        EXPECT_EQ(request.parts[6].data, "标题");
        EXPECT_EQ(request.parts[12].name, "password");
        EXPECT_EQ(request.parts[12].data, kPassword);
        EXPECT_EQ(request.parts[13].fileName, "uploadPng.png");
        EXPECT_EQ(request.parts[13].contentType, "image/png");
        EXPECT_EQ(request.parts[13].data, Form().pngBytes);
        EXPECT_EQ(request.parts[14].fileName, "uploadJpeg.jpeg");
        EXPECT_EQ(request.parts[14].data, Form().jpegBytes);
    }
}
