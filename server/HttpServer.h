#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/RequestHandler.h"

namespace httplib {
class Server;
}

namespace bopli::server {

struct HttpOptions {
    bool tls = true;
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    int threads = 64;
    std::size_t maxBodyBytes = 4096;
    bool accessLog = true;
};

// The HTTP(S) front of the request handler. Every answer, the HTTP layer's own refusals
// included, is an envelope; the access log never shows a user id.
class HttpServer {
public:
    // Throws std::runtime_error when the certificate or key cannot be loaded.
    HttpServer(RequestHandler& handler, const HttpOptions& options);
    ~HttpServer();

    // The port bound (a free one for port 0); throws std::runtime_error when it cannot bind.
    int Bind(const std::string& address, int port);
    // Serves until Stop; returns false when serving failed.
    bool Listen();
    void Stop();

private:
    std::unique_ptr<httplib::Server> m_server;
};

// A request target for the log: the path and the query, with every user_id value hidden.
std::string RedactedTarget(const std::string& path,
                           const std::multimap<std::string, std::string>& query);

}  // namespace bopli::server
