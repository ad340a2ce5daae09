// GET /config through the request handler: the package check of every route, and values of
// the wrong type reported once per load.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "server/ConfigHandler.h"
#include "server/SqliteStore.h"
#include "support/ChildProcess.h"

namespace bopli::test {
namespace {

using nlohmann::json;

// The search resumes one character after a match, so overlapping matches count as well: "aa"
// occurs twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(ConfigRouteTest, UnknownPackagesAreRefusedAndWronglyTypedValuesLoggedOnce) {
    ScratchDirectory directory("bopli-config");
    // Two values have the wrong type: TRACKING_AT_LEVEL is a text instead of an integer, and
    // LEVEL_TEST_5, the name LEVEL_TEST_LIST holds, is a number instead of a text. SHOW_ADS_BANNER
    // is right and must stay out of the log.
    const json values = {{"TRACKING_AT_LEVEL", "50"},
                         {"SHOW_ADS_BANNER", true},
                         {"LEVEL_TEST_LIST", "LEVEL_TEST_5"},
                         {"LEVEL_TEST_5", 7}};
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // request can read it.
    std::ofstream(directory.path() / "config.json") << values.dump();
    server::SqliteStore store(":memory:");
    server::RateLimiter unlimited(0, 0);
    server::RequestHandler handler(store, {.packages = {"com.bopli.game"}}, unlimited);
    server::ConfigHandler config(directory.path() / "config.json");
    // The route keeps a reference to config, which therefore has to live as long as requests are
    // made.
    handler.AddRoute("/config", [&config](const server::Request& r) { return config.Handle(r); });
    auto get = [&handler](std::map<std::string, std::string> query) {
        return handler.Handle({.method = "GET",
                               .path = "/config",
                               .query = std::move(query),
                               .body = "",
                               .client = "10.0.0.1"});
    };

    // Capturing starts after the handlers are built, so the messages counted below must come from
    // the requests.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i) {
        const server::Response served = get({{"package_name", "com.bopli.game"}});
        EXPECT_EQ(served.httpStatus, 200);
        // A wrong type is reported but not corrected: "50" still goes out as a text.
        EXPECT_EQ(json::parse(served.body)["data"], values) << "served as written";
    }
    EXPECT_EQ(get({{"package_name", "com.other.game"}}).httpStatus, 403);
    // Leaving the package name out is refused just like giving a wrong one.
    EXPECT_EQ(get({}).httpStatus, 403);
    const std::string log = testing::internal::GetCapturedStderr();

    // Two requests were served, so a count of one shows that the second did not repeat the report.
    EXPECT_EQ(Count(log, "\"TRACKING_AT_LEVEL\" should be an integer"), 1u) << log;
    EXPECT_EQ(Count(log, "\"LEVEL_TEST_5\" should be a text"), 1u) << log;
    EXPECT_EQ(Count(log, "SHOW_ADS_BANNER"), 0u) << log;
}

}  // namespace
}  // namespace bopli::test
