/*
 * Calls the request handler in process, without a socket, over both storage back ends. The fixture
 * puts a handler on the store with a limiter that holds nothing back; its helpers build a request,
 * pass it through Call, which checks the envelope against the HTTP status, and return the data
 * part. The flood test makes its own limiter and handler and calls Handle directly, so its
 * counting does not touch the fixture's.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "StoreBackends.h"
#include "server/RequestHandler.h"
#include "server/UserIdentity.h"

namespace bopli::test {
namespace {

using nlohmann::json;
using server::Request;

constexpr const char* kPackage = "com.bopli.game";
using Query = std::map<std::string, std::string>;

// Leaves the client address unset; Call fills it in, and a test that goes round Call must do so
// itself.
Request Make(std::string method, std::string path, Query query, std::string body = "") {
    Request request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.query = std::move(query);
    request.body = std::move(body);
    return request;
}
Request Get(std::string path, Query query) {
    return Make("GET", std::move(path), std::move(query));
}
Request Post(std::string path, Query query, std::string body) {
    return Make("POST", std::move(path), std::move(query), std::move(body));
}

class RequestHandlerTest : public StoreTest {
protected:
    // A skip in the base SetUp returns only from that function, so it is asked for here before
    // store() is used.
    void SetUp() override {
        StoreTest::SetUp();
        if (!IsSkipped())
            handler.emplace(store(), server::HandlerLimits{.packages = {kPackage}}, unlimited);
    }

    // Takes the request by value because it stamps an address on it. The envelope repeats the
    // outcome: 200 goes with code 0 and status 1, while 404 goes with code 404 and status 0. A
    // body that is not JSON throws and fails the test.
    json Call(Request request, int expectedStatus = 200) {
        request.client = "10.0.0.1";
        const server::Response response = handler->Handle(request);
        EXPECT_EQ(response.httpStatus, expectedStatus) << response.body;
        json envelope = json::parse(response.body);
        EXPECT_EQ(envelope["code"], expectedStatus == 200 ? 0 : expectedStatus);
        EXPECT_EQ(envelope["status"], expectedStatus == 200 ? 1 : 0);
        return envelope;
    }
    json Login(const std::string& id) {
        return Call(Post("/user/login", {{"package_name", kPackage}},
                         json{{"user_id", id}}.dump()))["data"];
    }
    json List(const std::string& id, const std::string& order) {
        return Call(
            Get("/leaderboard/list",
                {{"package_name", kPackage}, {"user_id", id}, {"order_by", order}}))["data"];
    }

    // Declared before the handler that is given it, so it is built first and destroyed last.
    server::RateLimiter unlimited{0, 0};
    // Optional because the store is not ready until SetUp has run.
    std::optional<server::RequestHandler> handler;
};

TEST_P(RequestHandlerTest, LoginMakesUsersWithSecretIdsAndUniqueNames) {
    const json first = Login("");
    const std::string id = first["user_id"];
    EXPECT_TRUE(server::IsUserId(id));
    EXPECT_GE(first["avatar"].get<int>(), 1);
    EXPECT_LE(first["avatar"].get<int>(), 110);
    // A known id returns the whole record unchanged, name and avatar included.
    EXPECT_EQ(Login(id), first);

    // An id the server never gave out makes a new user too.
    std::set<std::string> names = {first["name"]};
    for (int i = 0; i < 40; ++i) {
        // Even rounds send text that is no id at all, odd ones a well-formed id that nobody has.
        // That id is sent 20 times and must make a new user each time.
        const json user = Login(i % 2 ? std::string(32, 'e') : "not-an-id");
        EXPECT_NE(user["user_id"], id);
        names.insert(user["name"].get<std::string>());
    }
    // The first user and 40 new ones; a repeated name would make the set smaller.
    EXPECT_EQ(names.size(), 41u);

    const json list = List(id, "coin");
    EXPECT_EQ(list["top_users"].size(), 41u);
    EXPECT_EQ(list["current_user"]["name"], first["name"]);
    // Searches the text of the whole answer, so an id under any key would be found.
    EXPECT_EQ(list.dump().find(id), std::string::npos) << "a list must never show an id";
}

TEST_P(RequestHandlerTest, UpdateIsListedWithTheProtocolRecords) {
    const std::string id = Login("")["user_id"];
    Call(Post("/leaderboard/update", {{"package_name", kPackage}},
              R"({"user_id":")" + id +
                  R"(","total_criteria":{"level":12,"point":0,"skin":4,"coin":3500}})"));
    const json row = List(id, "level")["current_user"];
    EXPECT_EQ(row["rank"], 1);
    // The list gives the avatar as text, although login gives it as a number.
    EXPECT_TRUE(row["avatar"].is_string());
    EXPECT_EQ(row["criteria"], (json{{"level", 12}, {"point", 0}, {"skin", 4}, {"coin", 3500}}));
}

TEST_P(RequestHandlerTest, BadInputIsRefusedAndChangesNothing) {
    const std::string id = Login("")["user_id"];
    const json before = List(id, "coin");
    // Valid fields without their braces, so that cases about the id or the package of fields
    // around them carry no second fault.
    const std::string good = R"("level":1,"point":0,"skin":1,"coin":1)";
    auto update = [&](const std::string& body) {
        return Post("/leaderboard/update", {{"package_name", kPackage}}, body);
    };
    // Puts the values into a request from the real user and closes both objects, leaving the
    // values as the only thing that can be wrong.
    auto criteria = [&](const std::string& values) {
        return update(R"({"user_id":")" + id + R"(","total_criteria":{)" + values + "}}");
    };
    struct Case {
        const char* what;
        Request request;
        int status;
    };
    // Several cases sit right at an edge: 2147483648 is one more than a signed 32-bit integer
    // holds, and 18446744073709551615 is the largest unsigned 64-bit value, which would turn into
    // -1 if forced into a signed one. The last case sends no package and still expects 404, not
    // 403, so an unknown path is settled before the package.
    const std::vector<Case> cases = {
        {"oversized body", update(std::string(5000, ' ') + "{}"), 413},
        {"malformed JSON", update("{\"user_id\":"), 400},
        {"not an object", update("[1,2]"), 400},
        {"id of the wrong type", update(R"({"user_id":7,"total_criteria":{)" + good + "}}"), 400},
        {"unknown id",
         update(R"({"user_id":")" + std::string(32, 'd') + R"(","total_criteria":{)" + good + "}}"),
         404},
        {"criteria missing", update(R"({"user_id":")" + id + R"("})"), 400},
        {"coin as text", criteria(R"("level":1,"point":0,"skin":1,"coin":"9")"), 400},
        {"fractional level", criteria(R"("level":1.5,"point":0,"skin":1,"coin":9)"), 400},
        {"negative coin", criteria(R"("level":1,"point":0,"skin":1,"coin":-1)"), 400},
        {"coin beyond 32 bits", criteria(R"("level":1,"point":0,"skin":1,"coin":2147483648)"), 400},
        {"huge unsigned", criteria(R"("level":18446744073709551615,"point":0,"skin":1,"coin":1)"),
         400},
        {"more skins than exist", criteria(R"("level":1,"point":0,"skin":111,"coin":1)"), 400},
        {"a value missing", criteria(R"("level":1,"point":0,"skin":1)"), 400},
        {"unknown package", Post("/leaderboard/update", {{"package_name", "com.other"}}, "{}"),
         403},
        {"no package", Get("/leaderboard/list", {{"user_id", id}, {"order_by", "coin"}}), 403},
        {"unknown order",
         Get("/leaderboard/list",
             {{"package_name", kPackage}, {"user_id", id}, {"order_by", "coins"}}),
         400},
        {"list of an unknown id",
         Get("/leaderboard/list",
             {{"package_name", kPackage}, {"user_id", "x"}, {"order_by", "coin"}}),
         404},
        {"wrong method", Get("/user/login", {{"package_name", kPackage}}), 405},
        {"unknown path", Get("/admin", {}), 404},
    };
    for (const Case& c : cases) {
        // Adds the case's name to failures reported inside Call, which would otherwise all point
        // to the same lines.
        SCOPED_TRACE(c.what);
        const json envelope = Call(c.request, c.status);
        EXPECT_FALSE(envelope["message"].get<std::string>().empty());
        EXPECT_TRUE(envelope["data"].is_null());
    }
    // Compares the complete list, so a changed value or an added user would show.
    EXPECT_EQ(List(id, "coin"), before);
}

TEST_P(RequestHandlerTest, FloodsFromOneClientAreRefused) {
    // Belongs to this test alone; the fixture's handler goes on without a limit.
    server::RateLimiter limiter(1, 3);
    server::RequestHandler limited(store(), {.packages = {kPackage}}, limiter);
    // Even the health check counts against the limit, and it needs neither a user nor a package.
    Request health = Get("/healthz", {});
    health.client = "10.0.0.9";
    int refused = 0;
    for (int i = 0; i < 10; ++i) {
        const server::Response response = limited.Handle(health);
        if (response.httpStatus == 429) {
            ++refused;
            EXPECT_EQ(json::parse(response.body)["code"], 429);
        }
    }
    // A bound and not an exact count: up to four of the ten calls may pass.
    EXPECT_GE(refused, 6);
    // Same handler and limiter, other address: the count is kept per client, so this one starts
    // fresh.
    health.client = "10.0.0.10";
    EXPECT_EQ(limited.Handle(health).httpStatus, 200) << "another client is not held back";
}

INSTANTIATE_TEST_SUITE_P(Backends, RequestHandlerTest,
                         testing::Values(Backend::Sqlite, Backend::Redis), BackendName);

}  // namespace
}  // namespace bopli::test
