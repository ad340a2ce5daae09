/*
 * Gives each leaderboard test a fresh store and progress, and two ways to reach a server of its
 * own. AddManager puts the game's client into the scene, RunUntil drives the frames it needs, and
 * the captured log and FetchBoard show the outcome. AddPlayer and StoredCriteria go past the
 * client and send their requests directly through Perform. Both ways take the address and
 * certificate from the shared Settings, which StartServer fills, so it has to run first.
 */
#include "LeaderBoardTestSupport.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/MainModel.h"
#include "support/EngineRun.h"

namespace bopli::test {

LeaderBoardTest::LeaderBoardTest() : m_savedSettings(Settings::Current()) {
    Preferences::Use(KeyValueStore::InMemory());
    MainModel::ResetToDefaults();
    Log::SetSink([this](LogLevel, std::string_view line) { logs.emplace_back(line); });
}

LeaderBoardTest::~LeaderBoardTest() {
    // The sink must go first: logs is destroyed before engine, so a line logged during the
    // engine's teardown would reach a dead vector.
    Log::SetSink({});
    Settings::Current() = m_savedSettings;
    // Handlers may refer to locals of a finished test, and these events are static.
    LeaderBoardManager::loginEvent.Clear();
    LeaderBoardManager::loginFailedEvent.Clear();
    LeaderBoardManager::rankEvent.Clear();
}

void LeaderBoardTest::StartServer(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--data-dir", m_data.path().string(), "--rate", "0"});
    m_server = std::make_unique<ServerProcess>(BOPLI_SERVER_BINARY, arguments);
    // Written after the start, because the port is asked of the running process.
    Settings::Current().leaderboardAddress =
        "https://localhost:" + std::to_string(m_server->port());
    Settings::Current().leaderboardCaFile = m_data.path() / "certificate.pem";
}

LeaderBoardManager& LeaderBoardTest::AddManager() {
    return engine.activeScene()
        .CreateObject("LeaderBoardManager")
        .AddComponent<LeaderBoardManager>();
}

bool LeaderBoardTest::RunUntil(const std::function<bool()>& done) {
    return RunPacedUntil(engine, done, 600);
}

bool LeaderBoardTest::Logged(const std::string& text) const {
    return CountLogged(text) > 0;
}

// Counts lines, not occurrences: a line holding the text twice adds one.
int LeaderBoardTest::CountLogged(const std::string& text) const {
    int count = 0;
    for (const std::string& line : logs)
        count += line.find(text) != std::string::npos;
    return count;
}

WebResponse LeaderBoardTest::Perform(WebRequest request) {
    // The caller passes only a path. "/user/login" gets "?package_name=", while a path that
    // already has a query gets "&package_name=".
    request.url = Settings::Current().leaderboardAddress + request.url +
                  (request.url.find('?') == std::string::npos ? "?" : "&") +
                  "package_name=" + Settings::Current().applicationIdentifier;
    request.caFile = Settings::Current().leaderboardCaFile;
    const WebResponse response = WebClient::Perform(request);
    EXPECT_TRUE(response.received) << response.error;
    return response;
}

std::string LeaderBoardTest::Post(const std::string& path, const std::string& body) {
    WebRequest request;
    request.method = "POST";
    request.url = path;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = body;
    return Perform(std::move(request)).body;
}

UserDataInfo LeaderBoardTest::StoredCriteria(const std::string& userId) {
    WebRequest request;
    request.method = "GET";
    request.url = "/leaderboard/list?order_by=coin&user_id=" + userId;
    const auto answer = ParseResponse<RankResponse>(Perform(std::move(request)).body);
    EXPECT_TRUE(answer && answer->accepted());
    // Falls back to empty criteria, so an unreadable answer fails the test without a null
    // dereference.
    return answer ? answer->data.current_user.criteria : UserDataInfo{};
}

std::string LeaderBoardTest::AddPlayer(int coin, int level) {
    // An empty id asks the server for a new player, whose id comes back in the answer.
    const auto login = nlohmann::json::parse(Post("/user/login", R"({"user_id":""})"));
    const std::string id = login["data"]["user_id"];
    // The record's order is level, point, skin, coin, so the two parameters go in reversed.
    const UpdateDataRequest update{id, UserDataInfo{level, 0, 1, coin}};
    EXPECT_NE(Post("/leaderboard/update", update.ToJson().dump()).find(R"("status":1)"),
              std::string::npos);
    return id;
}

std::shared_ptr<const RankResponse> LeaderBoardTest::FetchBoard(LeaderBoardManager& manager,
                                                                LeaderBoard type) {
    // Kept apart from the pointer, because a failed fetch also raises the event, with a null
    // board.
    bool arrived = false;
    std::shared_ptr<const RankResponse> board;
    // Added before LoadBoard, so an event raised within that call is caught too, and removed
    // before returning because it refers to locals.
    const auto token = LeaderBoardManager::rankEvent.Add(
        [&](LeaderBoard received, std::shared_ptr<const RankResponse> data) {
            EXPECT_EQ(received, type);
            arrived = true;
            board = std::move(data);
        });
    manager.LoadBoard(type);
    EXPECT_TRUE(RunUntil([&] { return arrived; }));
    LeaderBoardManager::rankEvent.Remove(token);
    return board;
}

}  // namespace bopli::test
