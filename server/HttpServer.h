#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "server/HttpLimits.h"
#include "server/RequestHandler.h"

namespace bopli::server {

struct HttpOptions {
    bool tls = true;
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    int ioThreads = 2;      // event loops; each serves its share of the connections
    int workerThreads = 4;  // run the requests that wait for the store
    HttpLimits limits;
    // A connection may wait this long for its next request, and a request has this long to
    // arrive whole from its first byte; an answer has this long to be taken.
    std::chrono::milliseconds idleTimeout{60000};
    std::chrono::milliseconds requestTimeout{10000};
    std::chrono::milliseconds writeTimeout{10000};
    std::set<std::string> corsOrigins;
    bool accessLog = true;
};

// The HTTP(S) front of the request handler, event-driven: idle and slow connections cost a
// little memory each and hold up no one. Every answer, the HTTP layer's own refusals
// included, is an envelope; the access log never shows a user id.
class HttpServer {
public:
    // Throws std::runtime_error when the certificate or key cannot be loaded.
    HttpServer(RequestHandler& handler, const HttpOptions& options);
    ~HttpServer();

    // The port bound (a free one for port 0); throws std::runtime_error naming the address
    // when it cannot bind, a port in use included.
    int Bind(const std::string& address, int port);
    // Serves until Stop.
    void Listen();
    // Safe from any thread, also before Listen.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// A request target for the log: the path and the query, with every user_id value hidden.
std::string RedactedTarget(const std::string& path,
                           const std::map<std::string, std::string>& query);

}  // namespace bopli::server
