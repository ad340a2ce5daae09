#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bopli::server {

// Which web pages may call the server from a browser: exact origins ("https://game.example"),
// none by default. An allowed origin is echoed back, never "*", and no credentials are allowed.
class CorsPolicy {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    explicit CorsPolicy(const std::set<std::string>& origins)
        : m_origins(origins.begin(), origins.end()) {}

    bool enabled() const { return !m_origins.empty(); }
    bool Allows(std::string_view origin) const;
    // A browser's preflight: an OPTIONS request that names the method it means to send.
    static bool IsPreflight(std::string_view method, std::string_view requestedMethod) {
        return method == "OPTIONS" && !requestedMethod.empty();
    }
    // The headers of an answer to a request from `origin` (empty when none is sent).
    Headers AnswerHeaders(std::string_view origin) const;
    // The extra headers of the answer to an allowed preflight.
    static Headers PreflightHeaders();

private:
    std::set<std::string, std::less<>> m_origins;
};

}  // namespace bopli::server
