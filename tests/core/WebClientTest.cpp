/*
 * Tests WebClient::Perform against a local TestWebServer over plain HTTP and HTTPS, mostly through
 * ClassifyServiceReply, which turns a raw WebReply into a ServiceResult with an outcome, a status
 * and decoded fields. The fixture starts the server, builds requests with 5-second connect and
 * total timeouts, and uses a fresh client for each run. Further cases cover the reply size limit,
 * hosts that cannot be reached, certificate checks through a CA file named in the environment, a
 * child run in a private mount namespace with a swapped system certificate bundle, and downloads
 * written straight to a file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/ServiceResult.h"
#include "core/WebClient.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/RefusingPort.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestWebServer.h"

namespace {

// The reply limit that the tests probe at and just above: 1048576 bytes.
constexpr std::size_t kMiB = 1024 * 1024;

class WebClientTest : public testing::Test {
protected:
    TestWebServer server;

    // Every test needs the server, so a failed start ends the test at setup.
    void SetUp() override { ASSERT_TRUE(server.Started()); }

    BaseAddress Address(bool secure) const {
        // Dereferences the parse result without a check, so the server's addresses must parse.
        return *ParseBaseAddress(secure ? server.HttpsAddress() : server.HttpAddress());
    }
    WebRequest Request(bool secure, const std::string& path) const {
        WebRequest request;
        request.base = Address(secure);
        request.path = path;
        request.connectTimeoutMs = 5000;
        request.totalTimeoutMs = 5000;
        return request;
    }
    ServiceResult Run(const WebRequest& request) const {
        WebClient client;
        // A new client for each run, so nothing carries over from one case to the next.
        return ClassifyServiceReply(client.Perform(request));
    }
};

// A reply that is a URL with "ret" and padding to exactly `size` bytes.
std::string UrlReplyOfSize(std::size_t size) {
    // Pads with 'x' after the prefix so the whole string is exactly size bytes. size must not be
    // smaller than the prefix.
    const std::string start = "http://any.host/?ret=0&pad=";
    return start + std::string(size - start.size(), 'x');
}

}  // namespace

TEST_F(WebClientTest, ClassifiesEachKindOfReplyOverHttpAndHttps) {
    // Lets every HTTPS case in this test trust the test server's certificate.
    const ScopedEnv ca("PICTARO_CA_FILE", server.CaFile().c_str());
    struct Case {
        const char* path;
        TestRoute route;
        ServiceOutcome outcome;
        long status;
    };
    // A 302 with a Location header. The client must report status 302 itself and still read ret=0
    // from the body.
    TestRoute redirect{302, "http://any.host/?ret=0"};
    redirect.headers["Location"] = "/elsewhere";
    // The server drops the connection partway through the reply, which must end as a network error
    // even though a 200 status arrived.
    TestRoute cut{200, "http://any.host/?ret=0"};
    cut.cut = true;
    // ret=0 is success and ret=1 is refused. A 429 means the limit was exceeded, and 404 or 500
    // are network errors. A body that is not an http URL, or that has no ret, is unreadable. A 1
    // MiB body passes, but one byte more is unreadable.
    const Case cases[] = {
        {"/ok", {200, "http://any.host/?ret=0&name=A%20B+C"}, ServiceOutcome::Success, 200},
        {"/refused", {200, "http://any.host/?ret=1"}, ServiceOutcome::Refused, 200},
        {"/nothing-here", {}, ServiceOutcome::NetworkError, 404},
        {"/limit", {429, "http://any.host/?ret=0"}, ServiceOutcome::LimitExceeded, 429},
        {"/broken", {500, "http://any.host/?ret=0"}, ServiceOutcome::NetworkError, 500},
        {"/not-a-url", {200, "ret=0"}, ServiceOutcome::Unreadable, 200},
        {"/https-reply", {200, "https://any.host/?ret=0"}, ServiceOutcome::Unreadable, 200},
        {"/no-ret", {200, "http://any.host/?name=A"}, ServiceOutcome::Unreadable, 200},
        {"/one-mib", {200, UrlReplyOfSize(kMiB)}, ServiceOutcome::Success, 200},
        {"/over-one-mib", {200, UrlReplyOfSize(kMiB + 1)}, ServiceOutcome::Unreadable, 200},
        {"/cut", cut, ServiceOutcome::NetworkError, 200},
        {"/redirect", redirect, ServiceOutcome::Success, 302},
    };
    for (const Case& c : cases) {
        // /nothing-here is left without a route, so the server answers 404.
        if (std::string(c.path) != "/nothing-here") server.SetRoute(c.path, c.route);
    }
    for (const bool secure : {false, true}) {
        for (const Case& c : cases) {
            const ServiceResult result = Run(Request(secure, c.path));
            EXPECT_EQ(result.outcome, c.outcome) << c.path << (secure ? " https" : " http");
            EXPECT_EQ(result.status, c.status) << c.path << (secure ? " https" : " http");
        }
    }
    // The redirection was answered, never followed.
    for (const RecordedRequest& request : server.Requests()) EXPECT_NE(request.path, "/elsewhere");
    // Each case reaches the server exactly once per scheme: 12 cases times 2 gives 24 requests. So
    // there were no retries and no second request to a redirect target.
    EXPECT_EQ(server.Requests().size(), 2 * std::size(cases));
}

TEST_F(WebClientTest, SuccessCarriesTheDecodedFields) {
    // The query is percent-decoded with '+' read as a space, so A%20B+C becomes "A B C".
    server.SetRoute("/ok", {200, "http://any.host/?ret=0&name=A%20B+C&bonusPoint=250"});
    const ServiceResult result = Run(Request(false, "/ok"));
    ASSERT_EQ(result.outcome, ServiceOutcome::Success);
    EXPECT_EQ(result.fields.Value("name"), "A B C");
    EXPECT_EQ(result.fields.Value("bonusPoint"), "250");
}

TEST_F(WebClientTest, ABodyOverTheLimitIsCutThere) {
    TestRoute big;
    // 3 MiB, three times the limit, so the client has to stop reading early.
    big.bodySize = 3 * kMiB;
    server.SetRoute("/big", big);
    WebRequest request = Request(false, "/big");
    WebClient client;
    const WebReply reply = client.Perform(request);
    EXPECT_EQ(reply.error, TransferError::TooLarge);
    // What is kept is at most the limit, not the full 3 MiB.
    EXPECT_LE(reply.body.size(), kMiB);
}

TEST_F(WebClientTest, ServerNotFoundRefusedAndSilentServersEachEndTheirWay) {
    TestRoute silentRoute;
    silentRoute.hang = true;
    server.SetRoute("/silent", silentRoute);
    const RefusingPort refusing;
    WebRequest unresolvable = Request(false, "/api/clientLogin");
    // .invalid is a reserved top-level domain that never resolves.
    unresolvable.base = *ParseBaseAddress("http://no-such-host.invalid");
    WebRequest noHost = Request(false, "/api/clientLogin");
    // An empty base address with no host is also classed as server not found.
    noHost.base = BaseAddress{};
    WebRequest refused = Request(false, "/api/clientLogin");
    // Same host as the test server, but on a port that refuses connections.
    refused.base.port = refusing.Port();
    WebRequest silent = Request(false, "/silent");
    // The route never answers, so the 300 ms total timeout ends the request.
    silent.totalTimeoutMs = 300;

    EXPECT_EQ(Run(unresolvable).outcome, ServiceOutcome::ServerNotFound);
    EXPECT_EQ(Run(noHost).outcome, ServiceOutcome::ServerNotFound);
    for (const WebRequest& request : {refused, silent}) {
        const ServiceResult result = Run(request);
        EXPECT_EQ(result.outcome, ServiceOutcome::NetworkError) << request.path;
        // Neither request got an HTTP status, so the status stays 0.
        EXPECT_EQ(result.status, 0) << request.path;
    }
    EXPECT_EQ(server.Requests().size(), 1u);  // the silent server's
}

TEST_F(WebClientTest, CertificatesAreCheckedAgainstTheSystemAndTheAddedCa) {
    server.SetRoute("/ok", {200, "http://any.host/?ret=0"});
    const ScopedTempDir folder;
    const std::string notPem = folder.Path() + "/not.pem";
    // A file that exists but is not a PEM certificate.
    WriteWholeFile(notPem, "not a certificate\n");
    struct Case {
        const char* caFile;
        ServiceOutcome outcome;
    };
    // With no CA file, the test server's certificate is not trusted. Its own CA file makes the
    // handshake succeed, while a junk or missing file ends in a network error.
    const Case cases[] = {
        {nullptr, ServiceOutcome::NetworkError},
        {server.CaFile().c_str(), ServiceOutcome::Success},
        {notPem.c_str(), ServiceOutcome::NetworkError},
        {"/no/such/ca.pem", ServiceOutcome::NetworkError},
    };
    for (const Case& c : cases) {
        const ScopedEnv ca("PICTARO_CA_FILE", c.caFile);
        EXPECT_EQ(Run(Request(true, "/ok")).outcome, c.outcome) << (c.caFile ? c.caFile : "none");
    }
    // Only the trusted connection got as far as a request.
    EXPECT_EQ(server.Requests().size(), 1u);
}

// The added CA must join the system's certificates, not replace them. Run as root, the test
// puts a certificate bundle of its own in place of the system's in a private mount namespace
// and runs the next test there.
TEST_F(WebClientTest, AddedCaKeepsTheSystemStore) {
    // Probes whether a private mount namespace can be made. Without one the bundle cannot be
    // swapped, so the test is skipped instead of failed.
    if (RunProcess({"unshare", "--mount", "true"}).exitCode != 0) {
        GTEST_SKIP() << "no private mount namespace here (needs root)";
    }
    // A second server whose CA goes into the replacement system bundle. The fixture's server is
    // trusted only through the added CA.
    const TestWebServer systemTrusted;
    ASSERT_TRUE(systemTrusted.Started());
    const ScopedTempDir store;
    // A bundle only, no hashed folder: the library's default file must still be read.
    WriteWholeFile(store.Path() + "/ca-certificates.crt", ReadWholeFile(systemTrusted.CaFile()));
    // This test binary runs itself again inside the namespace.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    // Inside a private mount namespace, the shell bind-mounts the temp folder over /etc/ssl/certs,
    // so only the written bundle is visible there. It then execs this binary filtered to the inner
    // test, with $0 as the folder and the rest as the command. Addresses and the added CA reach
    // the inner test through the environment, and the run is bounded at 60 s.
    const ProcessResult inner =
        RunProcess({"unshare", "--mount", "--propagation", "private", "sh", "-c",
                    "mount --bind \"$0\" /etc/ssl/certs && exec \"$@\"", store.Path(), self,
                    "--gtest_filter=WebClientInPrivateStore.*"},
                   {{"PICTARO_TEST_SYSTEM_TRUSTED", systemTrusted.HttpsAddress()},
                    {"PICTARO_TEST_ADDED_TRUSTED", server.HttpsAddress()},
                    {"PICTARO_TEST_ADDED_CA", server.CaFile()}},
                   60000);
    // The inner test must both run and pass. A skip there would mean the variables never reached
    // it.
    EXPECT_EQ(inner.exitCode, 0) << inner.output;
    EXPECT_NE(inner.output.find("[  PASSED  ] 1 test"), std::string::npos) << inner.output;
    EXPECT_EQ(inner.output.find("SKIPPED"), std::string::npos) << inner.output;
}

TEST(WebClientInPrivateStore, TrustsTheSystemBundleAndTheAddedCa) {
    const char* systemTrusted = std::getenv("PICTARO_TEST_SYSTEM_TRUSTED");
    // Skipped when run directly, because only the outer test sets these variables.
    if (!systemTrusted) GTEST_SKIP() << "runs inside WebClientTest.AddedCaKeepsTheSystemStore";
    const auto run = [](const char* address) {
        WebRequest request;
        request.base = *ParseBaseAddress(address);
        request.path = "/anything";
        WebClient client;
        return client.Perform(request);
    };
    const std::string added = std::getenv("PICTARO_TEST_ADDED_TRUSTED");
    {
        const ScopedEnv ca("PICTARO_CA_FILE", nullptr);
        // 404 means the TLS connection succeeded and the request was answered, since /anything has
        // no route.
        EXPECT_EQ(run(systemTrusted).status, 404);
        EXPECT_EQ(run(added.c_str()).status, 0);  // the private store is the one in use
    }
    // With the added CA set, both servers must be trusted, so the system bundle is still read
    // alongside the added file.
    const ScopedEnv ca("PICTARO_CA_FILE", std::getenv("PICTARO_TEST_ADDED_CA"));
    EXPECT_EQ(run(systemTrusted).status, 404);
    EXPECT_EQ(run(added.c_str()).status, 404);
}

TEST_F(WebClientTest, DownloadGoesToTheFileWithinItsLimit) {
    // 200000 bytes, far above maxReplyBytes of 16, which shows that downloads obey the file limit
    // and not the reply limit.
    const std::string archive(200000, 'z');
    server.SetRoute("/Pictaro.zip", {200, archive});
    const ScopedTempDir folder;
    WebRequest request = Request(false, "/Pictaro.zip");
    request.downloadFile = folder.Path() + "/Pictaro.zip";
    request.maxReplyBytes = 16;
    request.maxFileBytes = archive.size();
    WebClient client;
    WebReply reply = client.Perform(request);
    EXPECT_EQ(reply.error, TransferError::None);
    // The content goes to the file, not into reply.body.
    EXPECT_TRUE(reply.body.empty());
    EXPECT_EQ(ReadWholeFile(request.downloadFile), archive);

    // One byte under the archive size: the download fails as too large and leaves no partial file
    // behind.
    request.maxFileBytes = archive.size() - 1;
    reply = client.Perform(request);
    EXPECT_EQ(reply.error, TransferError::TooLarge);
    EXPECT_FALSE(std::filesystem::exists(request.downloadFile));
}
