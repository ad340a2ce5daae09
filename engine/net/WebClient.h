#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bopli {

// One HTTP(S) exchange. TLS peers are always verified: against `caFile` when set, else the
// system's trust store.
struct WebRequest {
    // Far above any answer of the game's servers; a longer one is refused, not read.
    static constexpr std::size_t kMaxAnswerBytes = 4 << 20;

    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::filesystem::path caFile;
    double timeoutSeconds = 10;
    std::size_t maxAnswerBytes = kMaxAnswerBytes;
};

// An answer (any HTTP status) or a transport failure (no connection, TLS refused, timeout, an
// answer longer than the request allows).
struct WebResponse {
    bool received = false;
    long status = 0;
    std::string body;
    std::string error;  // the transport failure, when nothing was received
};

class WebClient {
public:
    // Bytes of an answer that a log line shows.
    static constexpr std::size_t kLogExcerptBytes = 256;

    // Blocks; call it off the main thread, or where waiting is the point (at quit).
    static WebResponse Perform(const WebRequest& request);
    // Runs the request on the engine's network thread (in a page: the browser's fetch) and
    // hands the response to `done` on the main thread. Waits for nothing: neither the request
    // nor the game waits for the other.
    static void Send(WebRequest request, std::function<void(WebResponse)> done);
    // Percent-encodes a query value (RFC 3986 unreserved characters stay).
    static std::string EscapeQueryValue(const std::string& value);
    // An answer for a log line: its first kLogExcerptBytes bytes on one line (control
    // characters become spaces), and its length when it was cut.
    static std::string LogExcerpt(std::string_view body);
};

}  // namespace bopli
