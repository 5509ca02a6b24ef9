#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ProcessRunner.h"
#include "tests/support/TestFolders.h"

// How the test server answers one path.
struct TestRoute {
    TestRoute() = default;
    TestRoute(int status, std::string body) : status(status), body(std::move(body)) {}

    int status = 200;
    std::string body;
    std::size_t bodySize = 0;  // when not 0: that many "x" instead of the body
    std::map<std::string, std::string> headers;
    double delaySeconds = 0;
    bool hang = false;  // takes the request and never answers
    bool cut = false;   // announces the whole body, sends half and closes
};

struct RecordedPart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string data;
};

// One request as the server saw it.
struct RecordedRequest {
    std::string scheme;  // "http" or "https"
    std::string method;
    std::string target;  // as sent: path and query
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;  // form-decoded by the server
    std::string host;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The multipart body split at the boundary its content type names ("formBoundary").
    std::vector<RecordedPart> parts;
    bool partsClosed = false;  // the body ends with the closing delimiter line

    // The last value of a query field or the first of a header (any case); empty when absent.
    std::string Query(const std::string& key) const;
    std::string Header(const std::string& name) const;
};

// tests/servers/web_server.py on 127.0.0.1, plain HTTP and HTTPS with a throw-away CA made at
// its start; stopped when the object goes.
class TestWebServer {
public:
    TestWebServer();
    ~TestWebServer();
    TestWebServer(const TestWebServer&) = delete;
    TestWebServer& operator=(const TestWebServer&) = delete;

    bool Started() const { return m_httpPort > 0; }
    // "http://127.0.0.1:port" and "https://127.0.0.1:port".
    std::string HttpAddress() const;
    std::string HttpsAddress() const;
    int HttpPort() const { return m_httpPort; }
    int HttpsPort() const { return m_httpsPort; }
    // The CA certificate (PEM) that signed the HTTPS server's certificate.
    const std::string& CaFile() const { return m_caFile; }

    // From now on `path` answers as `route`; paths without a route answer 404.
    void SetRoute(const std::string& path, const TestRoute& route);
    // Every request so far, oldest first.
    std::vector<RecordedRequest> Requests() const;

private:
    ScopedTempDir m_folder;
    std::unique_ptr<BackgroundProcess> m_process;
    std::map<std::string, TestRoute> m_routes;
    int m_httpPort = 0;
    int m_httpsPort = 0;
    std::string m_caFile;
};
