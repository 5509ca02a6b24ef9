#pragma once

#include <atomic>

#include "core/WebRequest.h"

// The program's one web client, on libcurl: every request of the program goes through it.
// Certificates are always checked against the system's store; "PICTARO_CA_FILE" names a PEM
// file whose certificates are trusted as well. Redirections are never followed.
class WebClient {
public:
    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Runs one request to its end on the calling thread; one at a time per client.
    WebReply Perform(const WebRequest& request);
    // From any thread: a running Perform ends at once with TransferError::Aborted, and so does
    // every later one. The client is spent.
    void Abort();
    // Whether Abort was called: long work around the transfers stops there too.
    bool Aborted() const { return m_aborted; }
    // The same, for work that a library runs and that polls a flag of its own.
    const std::atomic<bool>& AbortFlag() const { return m_aborted; }

private:
    WebReply Transfer(const WebRequest& request);
    bool RunUntilDone(void* easy, int& result);

    void* m_multi = nullptr;  // a CURLM, kept out of this header; none without the library
    std::atomic<bool> m_aborted{false};
};
