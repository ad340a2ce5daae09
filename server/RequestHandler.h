#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>

#include "server/LeaderboardStore.h"
#include "server/RateLimiter.h"
#include "server/TopRowsCache.h"

namespace bopli::server {

// A request as the HTTP layer hands it over: query values already percent-decoded.
struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::string body;
    std::string client;  // the peer address, for the rate limit
};

// Every answer is a `ResponseInfo` envelope: {"status", "code", "message", "data"}; status 1
// and code 0 mean accepted, otherwise code repeats the HTTP status.
struct Response {
    int httpStatus = 200;
    std::string body;
};

struct HandlerLimits {
    std::set<std::string> packages;  // the package names served
    int topCount = 50;
    std::size_t maxBodyBytes = 4096;
    double topRowsMaxAgeSeconds = 0;  // how stale the shared top rows of a list may be
};

// The leaderboard protocol over a store. Validates everything before touching the store, so a
// refused request changes nothing.
class RequestHandler {
public:
    RequestHandler(LeaderboardStore& store, HandlerLimits limits, RateLimiter& rateLimiter);

    Response Handle(const Request& request);

    // Starts answering a request without holding the calling thread while the store works,
    // where the store can (a list, on a store that ranks without a thread, whose top rows are
    // at hand); `done` then gets the answer, perhaps on another thread. False when the request
    // needs Handle on a thread of its own; nothing has happened then.
    using Done = std::function<void(Response)>;
    bool Start(const Request& request, Done done);

    // Requests answered without the store, cheap enough to answer on the event loop.
    static bool RunsInline(const Request& request) { return request.path == "/healthz"; }
    // Whether the store answers, as /healthz reports it: set by a probe, and cleared by every
    // storage failure until the next probe.
    void ReportStore(bool reachable) { m_storeReachable = reachable; }

    // Serves a further path (remote configuration, analytics) behind the same rate limit,
    // package check and storage-failure answer.
    using Endpoint = std::function<Response(const Request&)>;
    void AddRoute(std::string path, Endpoint endpoint) {
        m_routes[std::move(path)] = std::move(endpoint);
    }

    // The envelope of a refusal; also used by the HTTP layer for its own errors.
    static Response Error(int httpStatus, const std::string& message);

private:
    Response Route(const Request& request);
    // The refusal of a request to one of the leaderboard endpoints before any store work.
    std::optional<Response> CheckEndpoint(const Request& request) const;
    Response StoreFailure(std::exception_ptr error);
    static Response ListAnswer(const std::optional<RankRow>& own, const std::string& top);
    Response Login(const nlohmann::json& body);
    Response Update(const nlohmann::json& body);
    Response List(const Request& request);

    LeaderboardStore& m_store;
    HandlerLimits m_limits;
    RateLimiter& m_rateLimiter;
    TopRowsCache m_topRows;
    std::map<std::string, Endpoint> m_routes;
    std::atomic<bool> m_storeReachable{true};
};

}  // namespace bopli::server
