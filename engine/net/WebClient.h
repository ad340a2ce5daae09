#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bopli {

// One HTTP(S) exchange. TLS peers are always verified: against `caFile` when set, else the
// system's trust store.
struct WebRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::filesystem::path caFile;
    double timeoutSeconds = 10;
};

// An answer (any HTTP status) or a transport failure (no connection, TLS refused, timeout).
struct WebResponse {
    bool received = false;
    long status = 0;
    std::string body;
    std::string error;  // the transport failure, when nothing was received
};

class WebClient {
public:
    // Blocks; call it off the main thread.
    static WebResponse Perform(const WebRequest& request);
    // Runs the request on the engine's workers and hands the response to `done` on the main
    // thread.
    static void Send(WebRequest request, std::function<void(WebResponse)> done);
    // Percent-encodes a query value (RFC 3986 unreserved characters stay).
    static std::string EscapeQueryValue(const std::string& value);
};

}  // namespace bopli
