/*
 * Drives a Python test server through files in a private temporary folder: the server reports its
 * ports in ready.json, takes its routes from routes.json and logs each request as one JSON line in
 * requests.jsonl, with bodies and form parts in separate files. The constructor starts the server
 * and waits for ready.json; SetRoute rewrites the whole route table on each call; Requests rereads
 * the entire log every time. The server stops when its BackgroundProcess is destroyed.
 */
#include "tests/support/TestWebServer.h"

#include <strings.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

namespace {

using Json = nlohmann::json;

Json ReadJson(const std::string& path) {
    std::ifstream in(path);
    // Parsing with exceptions off gives a discarded value on bad JSON instead of throwing.
    return Json::parse(in, nullptr, false);
}

std::vector<std::pair<std::string, std::string>> Pairs(const Json& list) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // Each element is a two-item array of name and value; order and duplicates are kept.
    for (const Json& pair : list) pairs.emplace_back(pair[0], pair[1]);
    return pairs;
}

Json RouteJson(const TestRoute& route, const std::string& bodyFile) {
    Json json = {{"status", route.status},      {"file", bodyFile},   {"headers", route.headers},
                 {"delay", route.delaySeconds}, {"hang", route.hang}, {"cut", route.cut}};
    // Written only when nonzero, so otherwise the route's body file is used.
    if (route.bodySize > 0) json["body_size"] = route.bodySize;
    return json;
}

}  // namespace

std::string RecordedRequest::Query(const std::string& key) const {
    std::string value;
    for (const auto& [k, v] : query) {
        // No early exit, so a later match overwrites an earlier one: for a=1&a=2, Query("a") gives
        // "2".
        if (k == key) value = v;
    }
    return value;
}

std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [n, v] : headers) {
        // Compared with strcasecmp, so "content-type" matches "Content-Type".
        if (strcasecmp(n.c_str(), name.c_str()) == 0) return v;
    }
    return std::string();
}

TestWebServer::TestWebServer() {
    const std::string folder = m_folder.Path();
    // Debian's own interpreter (tools/install-deps.sh), not whatever a PATH shim starts.
    m_process = std::make_unique<BackgroundProcess>(std::vector<std::string>{
        "/usr/bin/python3", PICTARO_SOURCE_DIR "/tests/servers/web_server.py", folder});
    const std::string ready = folder + "/ready.json";
    // Up to 200 tries 50 ms apart, about 10 seconds, stopping early if the server ends; then the
    // ports stay 0 and Started() is false.
    for (int i = 0; i < 200 && m_process->IsRunning(); ++i) {
        if (std::filesystem::exists(ready)) {
            const Json ports = ReadJson(ready);
            m_httpPort = ports["http_port"];
            m_httpsPort = ports["https_port"];
            m_caFile = ports["ca_file"];
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

TestWebServer::~TestWebServer() {
    // The server is killed here, before the folder it works in is removed with m_folder.
    m_process.reset();
}

std::string TestWebServer::HttpAddress() const {
    return "http://127.0.0.1:" + std::to_string(m_httpPort);
}

std::string TestWebServer::HttpsAddress() const {
    return "https://127.0.0.1:" + std::to_string(m_httpsPort);
}

void TestWebServer::SetRoute(const std::string& path, const TestRoute& route) {
    // A route for the same path replaces the earlier one.
    m_routes[path] = route;
    Json routes = Json::object();
    int index = 0;
    for (const auto& [p, r] : m_routes) {
        // Body files are numbered in map order, so a path's file can change between calls; every
        // body is written again each time.
        const std::string bodyFile = m_folder.Path() + "/route-" + std::to_string(index++);
        WriteWholeFile(bodyFile, r.body);
        routes[p] = RouteJson(r, bodyFile);
    }
    // Renamed into place, so that the server never reads half a file.
    const std::string file = m_folder.Path() + "/routes.json";
    WriteWholeFile(file + ".tmp", routes.dump());
    // rename within one file system replaces routes.json in one step.
    std::rename((file + ".tmp").c_str(), file.c_str());
}

std::vector<RecordedRequest> TestWebServer::Requests() const {
    std::vector<RecordedRequest> requests;
    // No log yet gives an empty string and so no requests.
    std::istringstream lines(ReadWholeFile(m_folder.Path() + "/requests.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const Json entry = Json::parse(line, nullptr, false);
        // A line that does not parse is skipped rather than ending the read.
        if (entry.is_discarded()) continue;
        RecordedRequest request;
        request.scheme = entry["scheme"];
        request.method = entry["method"];
        request.target = entry["target"];
        request.path = entry["path"];
        request.query = Pairs(entry["query"]);
        request.host = entry["host"];
        request.headers = Pairs(entry["headers"]);
        // Body and part file names in the log are relative to the server's folder.
        request.body = ReadWholeFile(m_folder.Path() + "/" + entry["body_file"].get<std::string>());
        for (const Json& part : entry["form_parts"]) {
            request.parts.push_back(
                {part["name"], part["filename"], part["content_type"],
                 ReadWholeFile(m_folder.Path() + "/" + part["data_file"].get<std::string>())});
        }
        request.partsClosed = entry["form_closed"];
        requests.push_back(std::move(request));
    }
    return requests;
}
