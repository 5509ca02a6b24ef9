#include "core/BackgroundRequest.h"

BackgroundRequest::~BackgroundRequest() {
    Abort();
}

bool BackgroundRequest::StartJob(std::function<void(WebClient&)> job, std::function<void()> done) {
    if (m_running) return false;
    m_running = true;
    m_client = std::make_unique<WebClient>();
    const unsigned run = ++m_run;
    m_thread = std::thread([this, run, job = std::move(job), done = std::move(done)]() mutable {
        job(*m_client);
        // Queued, not called: the result is used on the GUI thread only. A result queued
        // before an abort arrives after it and is dropped.
        CallAfter([this, run, done = std::move(done)]() mutable {
            if (run == m_run) Finish(std::move(done));
        });
    });
    return true;
}

void BackgroundRequest::Finish(std::function<void()> done) {
    // The worker's last step was to queue this call, so the join does not wait.
    if (m_thread.joinable()) m_thread.join();
    m_client.reset();
    m_running = false;
    done();
}

void BackgroundRequest::Abort() {
    if (!m_running) return;
    m_client->Abort();
    if (m_thread.joinable()) m_thread.join();
    ++m_run;
    m_client.reset();
    m_running = false;
}
