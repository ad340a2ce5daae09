/*
 * Turns parsed HTTP requests into JSON answers for logins, score updates and ranked lists, working
 * over a LeaderboardStore. Handle is the blocking path: it charges the rate limiter, lets Route
 * pick the endpoint, and turns a thrown Refusal or StoreError into an error envelope. Start is a
 * shortcut for lists whose top rows are already cached; it makes the same checks and lets the
 * store deliver the rank through a callback. Both paths share CheckEndpoint, ListAnswer and
 * StoreFailure, and a storage failure on either clears the flag that /healthz reports. That flag
 * is atomic because callbacks may run on other threads.
 */
#include "server/RequestHandler.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "server/RowJson.h"
#include "server/ServerLog.h"
#include "server/UserIdentity.h"

namespace bopli::server {

namespace {

using nlohmann::json;

// Bounds the store calls of one login: after eight refused creations Login answers 503 instead of
// looping on.
constexpr int kNameAttempts = 8;

// The largest values a real player can reach; anything above is refused.
constexpr int32_t kMaxLevel = 1000000;
constexpr int32_t kMaxSkins = 110;
// No limit above may exceed int32_t, because ReadCount narrows to that type once the range check
// has passed.
constexpr int32_t kMaxAmount = std::numeric_limits<int32_t>::max();

// A refusal carried out of the parsing helpers.
struct Refusal {
    // Sent twice, as the HTTP status and as the code inside the envelope.
    int httpStatus;
    std::string message;
};

// ListAnswer writes this same envelope by hand, so a change to the fields here must be repeated
// there.
Response Accepted(json data) {
    json envelope = {{"status", 1}, {"code", 0}, {"message", "ok"}, {"data", std::move(data)}};
    return Response{200, envelope.dump()};
}

json ParseObject(const std::string& text) {
    json body = json::parse(text, nullptr, false);
    // Parsing runs with exceptions off, so bad syntax comes back as a discarded value and must be
    // tested before anything else reads the body.
    if (body.is_discarded())
        throw Refusal{400, "malformed JSON"};
    if (!body.is_object())
        throw Refusal{400, "the body must be a JSON object"};
    return body;
}

// A missing user_id gives an empty string and only a wrong type is refused; the callers put the
// result through IsUserId before it reaches the store.
std::string ReadUserId(const json& body) {
    const auto it = body.find("user_id");
    if (it == body.end())
        return {};
    if (!it->is_string())
        throw Refusal{400, "user_id must be a string"};
    return it->get<std::string>();
}

// Both bounds are inclusive: with max 110, the values 0 and 110 pass while -1 and 111 are refused.
// A number written as 3.0 is a float to the parser and is refused too.
int32_t ReadCount(const json& criteria, const char* name, int32_t max) {
    const auto it = criteria.find(name);
    if (it == criteria.end())
        throw Refusal{400, fmt::format("total_criteria.{} is missing", name)};
    if (!it->is_number_integer())
        throw Refusal{400, fmt::format("total_criteria.{} must be an integer", name)};
    // Unsigned JSON integers above int64 read as their wrapped value, so check the sign first.
    if (it->is_number_unsigned() ? it->get<uint64_t>() > static_cast<uint64_t>(max)
                                 : it->get<int64_t>() < 0 || it->get<int64_t>() > max)
        throw Refusal{400, fmt::format("total_criteria.{} must be between 0 and {}", name, max)};
    return static_cast<int32_t>(it->get<int64_t>());
}

Criteria ReadCriteria(const json& body) {
    const auto it = body.find("total_criteria");
    if (it == body.end() || !it->is_object())
        throw Refusal{400, "total_criteria must be an object"};
    // The fields are read in the order written, so when both level and coin are bad the answer
    // names level.
    return Criteria{.level = ReadCount(*it, "level", kMaxLevel),
                    .point = ReadCount(*it, "point", kMaxAmount),
                    .skin = ReadCount(*it, "skin", kMaxSkins),
                    .coin = ReadCount(*it, "coin", kMaxAmount)};
}

// The pointer refers into request.query and is valid only as long as the request; null means the
// parameter is absent, which differs from present but empty.
const std::string* QueryValue(const Request& request, const char* name) {
    const auto it = request.query.find(name);
    return it == request.query.end() ? nullptr : &it->second;
}

}  // namespace

// The cache is built from m_limits, not from limits, which has been moved from by then; this
// relies on m_limits being declared before m_topRows. The age in seconds is cut to whole clock
// ticks.
RequestHandler::RequestHandler(LeaderboardStore& store, HandlerLimits limits,
                               RateLimiter& rateLimiter)
    : m_store(store),
      m_limits(std::move(limits)),
      m_rateLimiter(rateLimiter),
      m_topRows(store, m_limits.topCount,
                std::chrono::duration_cast<TopRowsCache::Clock::duration>(
                    std::chrono::duration<double>(m_limits.topRowsMaxAgeSeconds))) {}

Response RequestHandler::Error(int httpStatus, const std::string& message) {
    json envelope = {{"status", 0}, {"code", httpStatus}, {"message", message}, {"data", nullptr}};
    return Response{httpStatus, envelope.dump()};
}

Response RequestHandler::Handle(const Request& request) {
    if (!m_rateLimiter.Allow(request.client))
        return Error(429, "too many requests");
    try {
        return Route(request);
    } catch (const Refusal& refusal) {
        return Error(refusal.httpStatus, refusal.message);
    } catch (const StoreError&) {
        return StoreFailure(std::current_exception());
    }
}

// Takes an exception_ptr so that the catch in Handle and the callback in Start can share it; the
// pointer must not be null. Rethrowing is the way to get at the message, which goes to the log
// while the client sees a fixed text.
Response RequestHandler::StoreFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        ServerLog::Error("storage failed: {}", failure.what());
    }
    // Stays false until ReportStore(true) is called; a later successful request does not set it
    // back.
    m_storeReachable = false;
    return Error(503, "the leaderboard is unavailable");
}

bool RequestHandler::Start(const Request& request, Done done) {
    if (request.path != "/leaderboard/list" || !m_store.RanksWithoutThread())
        return false;
    const std::string* order = QueryValue(request, "order_by");
    const std::optional<Ordering> ordering = order ? ParseOrdering(*order) : std::nullopt;
    // Looked up before the rate limiter is asked: returning false sends the request on to Handle,
    // which charges the client itself, so charging first would count one request twice.
    std::shared_ptr<const std::string> top = ordering ? m_topRows.GetFresh(*ordering) : nullptr;
    if (!top)
        return false;
    if (!m_rateLimiter.Allow(request.client)) {
        done(Error(429, "too many requests"));
        return true;
    }
    if (std::optional<Response> refusal = CheckEndpoint(request)) {
        done(std::move(*refusal));
        return true;
    }
    const std::string* id = QueryValue(request, "user_id");
    if (!id || !IsUserId(*id)) {
        done(Error(404, "unknown user_id"));
        return true;
    }
    // The callback keeps its own reference to the top rows, so the text outlives a cache refresh.
    // It also holds this, so the handler must outlive every rank still pending.
    m_store.RankAsync(*id, *ordering,
                      [this, top = std::move(top), done = std::move(done)](
                          std::optional<RankRow> own, std::exception_ptr error) {
                          done(error ? StoreFailure(error) : ListAnswer(own, *top));
                      });
    return true;
}

// The order decides which refusal a client sees: path, method, body size, then package. A GET to
// /user/login with an unknown package therefore gets 405, not 403.
std::optional<Response> RequestHandler::CheckEndpoint(const Request& request) const {
    const bool login = request.path == "/user/login";
    const bool update = request.path == "/leaderboard/update";
    const bool list = request.path == "/leaderboard/list";
    if (!login && !update && !list)
        return Error(404, "no such endpoint");
    if (request.method != (list ? "GET" : "POST"))
        return Error(405, list ? "use GET" : "use POST");
    if (request.body.size() > m_limits.maxBodyBytes)
        return Error(413, "the body is too large");
    const std::string* package = QueryValue(request, "package_name");
    if (!package || !m_limits.packages.contains(*package))
        return Error(403, "unknown package_name");
    return std::nullopt;
}

Response RequestHandler::Route(const Request& request) {
    if (request.path == "/healthz") {
        if (request.method != "GET")
            return Error(405, "use GET");
        return m_storeReachable ? Accepted(nullptr)
                                : Error(503, "the leaderboard store is unreachable");
    }
    // Added routes are matched before the built-in endpoints and for any method, so an endpoint
    // must check the method itself. The map is read without a lock, so AddRoute calls must be
    // finished before requests arrive on other threads.
    if (const auto route = m_routes.find(request.path); route != m_routes.end()) {
        const std::string* package = QueryValue(request, "package_name");
        if (request.body.size() > m_limits.maxBodyBytes)
            return Error(413, "the body is too large");
        if (!package || !m_limits.packages.contains(*package))
            return Error(403, "unknown package_name");
        return route->second(request);
    }
    if (std::optional<Response> refusal = CheckEndpoint(request))
        return std::move(*refusal);
    if (request.path == "/leaderboard/list")
        return List(request);
    const json body = ParseObject(request.body);
    return request.path == "/user/login" ? Login(body) : Update(body);
}

Response RequestHandler::Login(const json& body) {
    const std::string id = ReadUserId(body);
    std::optional<User> user;
    if (IsUserId(id))
        user = m_store.FindUser(id);
    // Runs when the id was malformed or unknown, so such a login gets a new account. Each refused
    // creation draws a fresh id, name and avatar, and the attempt number is passed on to the name
    // generator.
    for (int attempt = 0; !user && attempt < kNameAttempts; ++attempt) {
        User created{.id = NewUserId(),
                     .name = NewDisplayName(attempt),
                     .avatar = NewAvatar(),
                     .criteria = {}};
        if (m_store.CreateUser(created))
            user = std::move(created);
    }
    if (!user)
        return Error(503, "no free display name; try again");
    return Accepted({{"user_id", user->id}, {"name", user->name}, {"avatar", user->avatar}});
}

Response RequestHandler::Update(const json& body) {
    const std::string id = ReadUserId(body);
    // Read before the id is judged, so bad criteria give 400 even for an unknown user.
    const Criteria criteria = ReadCriteria(body);
    if (!IsUserId(id) || !m_store.UpdateCriteria(id, criteria))
        return Error(404, "unknown user_id");
    return Accepted(nullptr);
}

Response RequestHandler::List(const Request& request) {
    const std::string* id = QueryValue(request, "user_id");
    const std::string* order = QueryValue(request, "order_by");
    const std::optional<Ordering> ordering = order ? ParseOrdering(*order) : std::nullopt;
    if (!ordering)
        return Error(400, "order_by must be level, coin or skin");
    std::optional<RankRow> own;
    if (id && IsUserId(*id))
        own = m_store.Rank(*id, *ordering);
    // Answering here spares fetching the top rows for a user who has no rank.
    if (!own)
        return Error(404, "unknown user_id");
    return ListAnswer(own, *m_topRows.Get(*ordering));
}

// The top argument must already be serialized JSON, since it is pasted in unescaped: with top as
// [] the data begins {"top_users":[],"current_user":. The missing-row check serves Start, whose
// callback passes the store's result straight in.
Response RequestHandler::ListAnswer(const std::optional<RankRow>& own, const std::string& top) {
    if (!own)
        return Error(404, "unknown user_id");
    // The shared rows go in as text, so that they are not written out again for each answer.
    return Response{200, R"({"status":1,"code":0,"message":"ok","data":{"top_users":)" + top +
                             R"(,"current_user":)" + RowJson(*own).dump() + "}}"};
}

}  // namespace bopli::server
