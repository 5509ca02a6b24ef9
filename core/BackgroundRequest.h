#pragma once

#include <wx/event.h>

#include <functional>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

#include "core/WebClient.h"

// Runs one piece of web work on a worker thread and hands its result to the GUI thread, so that
// no window waits for the network. One at a time: Start refuses while work runs. Abort (also
// the destructor) ends the transfer and joins the thread at once; its result is then dropped.
// Create, start, abort and destroy it on the GUI thread.
class BackgroundRequest : public wxEvtHandler {
public:
    BackgroundRequest() = default;
    ~BackgroundRequest() override;
    BackgroundRequest(const BackgroundRequest&) = delete;
    BackgroundRequest& operator=(const BackgroundRequest&) = delete;

    // `work(WebClient&)` runs on the worker with a fresh client; `done(result)` then runs on the
    // GUI thread, unless Abort came first. False, with nothing started, while work runs.
    template <typename Work, typename Done>
    bool Start(Work work, Done done) {
        using Result = std::invoke_result_t<Work&, WebClient&>;
        auto result = std::make_shared<Result>();
        return StartJob(
            [work = std::move(work), result](WebClient& client) mutable { *result = work(client); },
            [done = std::move(done), result]() mutable { done(std::move(*result)); });
    }

    // From Start until `done` has been called or Abort has returned.
    bool IsRunning() const { return m_running; }
    void Abort();

private:
    bool StartJob(std::function<void(WebClient&)> job, std::function<void()> done);
    void Finish(std::function<void()> done);

    bool m_running = false;
    unsigned m_run = 0;  // which Start the queued result belongs to; GUI thread only
    std::unique_ptr<WebClient> m_client;
    std::thread m_thread;
};
