// Fuzz target for the server's request handling. Input: one byte choosing the method and path,
// then the query as "key=value" lines up to an empty line, then the body. Every answer must be
// an envelope whose status agrees with the HTTP status, and no answer may show the stored
// user's secret id.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/Seeds.h"
#include "server/ConfigHandler.h"
#include "server/EventsHandler.h"
#include "server/RequestHandler.h"
#include "server/SqliteStore.h"

namespace {

using namespace bopli;

// The id of the one user created up front. The seeds send it, and every answer body is searched
// for it.
constexpr const char* kSecretId = "0123456789abcdef0123456789abcdef";
// The order matters: the first input byte indexes this list, and the seeds' choice bytes are
// worked out from it.
constexpr const char* kPaths[] = {
    "/user/login", "/leaderboard/update", "/leaderboard/list", "/healthz", "/events", "/config"};

// Bit 0 of the first byte picks the method and the higher bits the path, modulo the list's length.
// So 5 is a GET of /leaderboard/list (5 >> 1 is 2) and 8 a POST to /events. Empty input counts as
// 0, a POST to /user/login.
server::Request ParseInput(std::string_view text) {
    server::Request request;
    const uint8_t choice = text.empty() ? 0 : static_cast<uint8_t>(text[0]);
    text.remove_prefix(text.empty() ? 0 : 1);
    request.method = choice & 1 ? "GET" : "POST";
    request.path = kPaths[(choice >> 1) % std::size(kPaths)];
    request.client = "fuzz";
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // The empty line has already been removed from the text, so what is left is exactly the
        // body.
        if (line.empty())
            break;
        const std::size_t equals = line.find('=');
        // The first '=' splits the line, so "a=b=c" gives "a" the value "b=c". A line without one
        // becomes a key with an empty value, and a repeated key keeps its last value.
        request.query[std::string(line.substr(0, equals))] =
            equals == std::string_view::npos ? "" : std::string(line.substr(equals + 1));
    }
    request.body = std::string(text);
    return request;
}

// Everything here is static, built on the first call and kept until exit, so what one input stores
// is still there for the next.
server::RequestHandler& Handler() {
    static server::SqliteStore store(":memory:");
    static server::RateLimiter unlimited(0, 0);
    static server::EventStore events(":memory:");
    static server::EventsHandler eventsHandler(events);
    static server::ConfigHandler config("/nonexistent/config.json");
    static server::RequestHandler handler = [] {
        server::User user;
        user.id = kSecretId;
        user.name = "Owner";
        store.CreateUser(user);
        return server::RequestHandler(store, {.packages = {"com.bopli.game"}}, unlimited);
    }();
    // The static initializer runs once, so the routes are added a single time although every input
    // calls this function.
    static const bool routed = [] {
        handler.AddRoute("/events",
                         [](const server::Request& r) { return eventsHandler.Handle(r); });
        handler.AddRoute("/config", [](const server::Request& r) { return config.Handle(r); });
        return true;
    }();
    (void)routed;
    return handler;
}

// Fills one byte more than the text needs with the choice, then copies the text over all but the
// first.
std::vector<uint8_t> Bytes(char choice, const std::string& rest) {
    std::vector<uint8_t> bytes(rest.size() + 1, static_cast<uint8_t>(choice));
    std::copy(rest.begin(), rest.end(), bytes.begin() + 1);
    return bytes;
}

}  // namespace

// The package line ends in a newline, so the "\n" after it makes the empty line that starts the
// body. The config seed's 11 is a GET (bit 0) of path 5, /config.
std::vector<bopli::fuzz::Seed> bopli::fuzz::Seeds() {
    const std::string package = "package_name=com.bopli.game\n";
    const std::string id = std::string("user_id=") + kSecretId + "\n";
    return {
        {"login", Bytes(0, package + "\n{\"user_id\":\"\"}")},
        {"update", Bytes(2, package + "\n{\"user_id\":\"" + kSecretId +
                                "\",\"total_criteria\":{\"level\":3,\"point\":0,\"skin\":2,"
                                "\"coin\":90}}")},
        {"list", Bytes(5, package + id + "order_by=coin\n\n")},
        {"events", Bytes(8, package + "\n{\"events\":[{\"id\":\"r-1\",\"service\":\"analytics\","
                                      "\"name\":\"LEVEL_START\",\"time\":1,"
                                      "\"parameters\":{\"level\":3}}]}")},
        {"config", Bytes(11, package + "\n")},
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const server::Response response = Handler().Handle(ParseInput(fuzz::AsText(data, size)));
    // With exceptions off, a body that is not JSON parses to a discarded value, which is no object
    // and fails the next check.
    const nlohmann::json envelope = nlohmann::json::parse(response.body, nullptr, false);
    fuzz::Check(envelope.is_object() && envelope.contains("status") && envelope.contains("code"),
                "every answer is an envelope");
    // Comparing the two truths checks both directions: status 1 needs 200, and 200 needs status 1.
    // Reading the member relies on the check above that it exists.
    fuzz::Check((envelope["status"] == 1) == (response.httpStatus == 200),
                "accepted exactly when the HTTP status is 200");
    // The request was handed over as a temporary, so the input is parsed again to learn its path.
    fuzz::Check(response.body.find(kSecretId) == std::string::npos ||
                    ParseInput(fuzz::AsText(data, size)).path == "/user/login",
                "no answer but the owner's login shows the secret id");
    return 0;
}
