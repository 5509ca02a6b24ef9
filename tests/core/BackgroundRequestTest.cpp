/*
 * Checks BackgroundRequest against a local TestWebServer. A job runs a WebClient call off the GUI
 * thread. Its result goes to a callback that the test sees only after pumping pending events. One
 * request slot is held from Start until delivery, so a second Start in between is refused. Abort
 * and destruction must cut a transfer to a server that never answers, and must drop its result
 * undelivered.
 */
#include <gtest/gtest.h>
#include <wx/app.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "core/BackgroundRequest.h"
#include "core/ServiceRequests.h"
#include "tests/support/PendingEvents.h"
#include "tests/support/TestWebServer.h"

namespace {

class BackgroundRequestTest : public testing::Test {
protected:
    TestWebServer server;

    // Every test needs the server up. /silent hangs so that aborts can be timed against it, and
    // /api/clientLogin gives SignIn the reply that the first test expects to read as a success.
    void SetUp() override {
        ASSERT_TRUE(server.Started());
        TestRoute silent;
        silent.hang = true;
        server.SetRoute("/silent", silent);
        server.SetRoute("/api/clientLogin", {200, "http://any.host/?ret=0"});
    }
    // Waits on a server that never answers, for much longer than any test runs.
    WebRequest SilentRequest() const {
        WebRequest request;
        request.base = *ParseBaseAddress(server.HttpAddress());
        request.path = "/silent";
        request.connectTimeoutMs = 60000;
        request.totalTimeoutMs = 60000;
        return request;
    }
    // Pumps pending events until the server has recorded at least count requests. The abort tests
    // wait here so that the transfer is surely in flight before they cut it.
    bool ServerHasRequests(std::size_t count) const {
        return RunPendingUntil([&] { return server.Requests().size() >= count; });
    }
};

}  // namespace

TEST_F(BackgroundRequestTest, DeliversTheResultOnTheGuiThreadAndTakesOneRequestAtATime) {
    BackgroundRequest request;
    const BaseAddress service = *ParseBaseAddress(server.HttpAddress());
    std::optional<ServiceResult> delivered;
    std::thread::id deliveredOn;
    const auto work = [service](WebClient& client) {
        return SignIn(client, service, "someone@example.com", "secret");
    };
    const auto done = [&](ServiceResult result) {
        delivered = std::move(result);
        deliveredOn = std::this_thread::get_id();
    };
    // Start returns false while a job is running. The refused second call must not reach the
    // server, so the request count below stays at one.
    ASSERT_TRUE(request.Start(work, done));
    EXPECT_TRUE(request.IsRunning());
    EXPECT_FALSE(request.Start(work, done));
    ASSERT_TRUE(RunPendingUntil([&] { return delivered.has_value(); }));
    EXPECT_EQ(delivered->outcome, ServiceOutcome::Success);
    // The callback runs on the same thread id as the test body, which shows it was posted back to
    // the GUI thread rather than run on the worker.
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_FALSE(request.IsRunning());
    EXPECT_EQ(server.Requests().size(), 1u);

    // Free again once the result is out.
    delivered.reset();
    ASSERT_TRUE(request.Start(work, done));
    ASSERT_TRUE(RunPendingUntil([&] { return delivered.has_value(); }));
    EXPECT_EQ(server.Requests().size(), 2u);
}

// The request's own time-out is a minute; the abort must not wait for it. The bound is the
// functional difference between the two, not a speed goal.
TEST_F(BackgroundRequestTest, AbortEndsTheTransferAndJoinsAtOnceWithoutDelivering) {
    BackgroundRequest request;
    bool delivered = false;
    ASSERT_TRUE(request.Start([this](WebClient& client) { return client.Perform(SilentRequest()); },
                              [&](WebReply) { delivered = true; }));
    ASSERT_TRUE(ServerHasRequests(1));

    const auto before = std::chrono::steady_clock::now();
    request.Abort();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
    EXPECT_FALSE(request.IsRunning());
    // The predicate is always false, so this pumps events for the whole bounded wait of 200. A
    // result queued before the abort would have had its chance to be delivered.
    RunPendingUntil([] { return false; }, 200);
    EXPECT_FALSE(delivered);
}

TEST_F(BackgroundRequestTest, DestroyingTheOwnerAbortsTheRequest) {
    bool delivered = false;
    auto request = std::make_unique<BackgroundRequest>();
    ASSERT_TRUE(
        request->Start([this](WebClient& client) { return client.Perform(SilentRequest()); },
                       [&](WebReply) { delivered = true; }));
    ASSERT_TRUE(ServerHasRequests(1));

    const auto before = std::chrono::steady_clock::now();
    // Destroying the owner must abort and join just as Abort does, within the same one-second
    // bound.
    request.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
    RunPendingUntil([] { return false; }, 200);
    EXPECT_FALSE(delivered);
}
