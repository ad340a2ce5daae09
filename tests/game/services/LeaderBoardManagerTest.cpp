// The leaderboard client against a real bopli-server on loopback, over verified HTTPS.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "LeaderBoardTestSupport.h"
#include "engine/storage/Preferences.h"
#include "game/core/MainModel.h"
#include "game/services/LeaderBoardManager.h"
#include "support/EngineRun.h"

namespace bopli::test {
namespace {

// Keeps the list's order, so one vector comparison checks the numbering and the order of the rows
// together.
std::vector<int> Ranks(const RankResponse& board) {
    std::vector<int> ranks;
    for (const RankInfo& row : board.top_users)
        ranks.push_back(row.rank);
    return ranks;
}

// Compares the raw text, because a comparison of parsed objects would ignore the order of members.
// An ordinary nlohmann::json object sorts its keys, which would put "coin" before "level".
TEST(LeaderBoardRecordsTest, RequestBodiesKeepTheRecordOrder) {
    EXPECT_EQ(LoginRequest{}.ToJson().dump(), R"({"user_id":""})");
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ((UpdateDataRequest{"id", UserDataInfo{3, 0, 2, 50}}.ToJson().dump()),
              R"({"user_id":"id","total_criteria":{"level":3,"point":0,"skin":2,"coin":50}})");
}

TEST(LeaderBoardRecordsTest, AnswersReadLenientlyAndUnparsableOnesReadAsNothing) {
    EXPECT_FALSE(ParseResponse<LoginInfo>("<html>busy</html>"));
    // Valid JSON that is not an object is rejected just like text that is not JSON.
    EXPECT_FALSE(ParseResponse<LoginInfo>("[1]"));
    // A number where a text belongs, a text where a number belongs and a null object each fall
    // back to the field's default instead of spoiling the whole answer.
    const auto answer = ParseResponse<RankResponse>(
        R"({"status":1,"data":{"top_users":[{"name":7,"rank":"2"}],"current_user":null}})");
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->accepted()) << "an absent code reads as 0";
    ASSERT_EQ(answer->data.top_users.size(), 1u);
    EXPECT_EQ(answer->data.top_users[0].name, "");
    EXPECT_EQ(answer->data.top_users[0].rank, 0);
    // A status of 1 is not enough: the nonzero code 429 makes the answer count as refused.
    EXPECT_FALSE((ParseResponse<NoData>(R"({"status":1,"code":429})")->accepted()));
}

TEST_F(LeaderBoardTest, FirstLoginSavesTheUserAndUploadsTheProgressOnce) {
    StartServer();
    // Set before the manager exists, since the upload after the login reads the live total.
    MainModel::totalCoin = 1234;
    LeaderBoardManager& manager = AddManager();
    int logins = 0;
    // The handler refers to a local and stays registered; the fixture's destructor clears the
    // event before another test can raise it.
    LeaderBoardManager::loginEvent.Add([&] { ++logins; });
    // The upload's answer ends the chain of login and upload, so the lines checked below are in
    // the log by then.
    ASSERT_TRUE(RunUntil([&] { return Logged("=========Leader Board - Update data result::"); }));

    EXPECT_TRUE(manager.m_login);
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(Logged("=========Leader Board - Start login..."));
    EXPECT_TRUE(Logged("=========Leader Board - Login result::{\"code\":0"));
    EXPECT_TRUE(Logged(R"("user_id":"[redacted]")"));
    // Searches the whole captured log, so the id must not slip out in a request line, an answer or
    // an error.
    for (const std::string& line : logs)
        EXPECT_EQ(line.find(manager.m_user->user_id), std::string::npos) << "a secret in " << line;
    EXPECT_TRUE(Logged("=========Leader Board - Start update data..."));
    KeyValueStore& store = Preferences::Store();
    const std::string savedText = store.GetString(LeaderBoardManager::KEY_USER);
    EXPECT_EQ(savedText, manager.m_user->ToJson().dump());
    // Sorted keys would start the text with "name", so this start shows the record order.
    EXPECT_TRUE(savedText.starts_with(R"({"user_id":")")) << "members in record order";
    const auto saved = nlohmann::json::parse(savedText);
    EXPECT_EQ(saved["user_id"].get<std::string>().size(), 32u);
    EXPECT_FALSE(saved["name"].get<std::string>().empty());
    EXPECT_TRUE(store.HasKey(LeaderBoardManager::KEY_READY));
    EXPECT_TRUE(manager.m_firsTime);

    const auto board = FetchBoard(manager, LeaderBoard::Coin);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->current_user.name, saved["name"]);
    EXPECT_EQ(board->current_user.criteria.coin, 1234);
    // Counted after the board has been fetched, so a second upload set off by the fetch would show
    // here.
    EXPECT_EQ(CountLogged("=========Leader Board - Start update data..."), 1);
}

// What the server stores from the upload: the map level, the distinct skins owned (a skin
// listed twice counts once) and the coins.
TEST_F(LeaderBoardTest, TheUploadCarriesTheMapLevelTheDistinctSkinsAndTheCoins) {
    StartServer();
    MainModel::SaveMapLevel(6);  // map level 7
    MainModel::unlockSkins = {1, 1, 2};
    MainModel::totalCoin = 321;
    LeaderBoardManager& manager = AddManager();
    ASSERT_TRUE(RunUntil([&] { return manager.m_firsTime; }));
    // Asks the server directly. A board from the manager carries the live values and would hide a
    // wrong upload.
    const UserDataInfo uploaded = StoredCriteria(manager.m_user->user_id);
    EXPECT_EQ(uploaded.level, 7);
    EXPECT_EQ(uploaded.point, 0);
    EXPECT_EQ(uploaded.skin, 2);
    EXPECT_EQ(uploaded.coin, 321);
}

TEST_F(LeaderBoardTest, SkinsGrantedAgainCountOnceInTheUpload) {
    StartServer();
    const std::vector<int> saved = MainModel::unlockSkins;
    MainModel::unlockSkins.clear();
    for (int skin = 1; skin <= 110; ++skin)
        MainModel::unlockSkins.push_back(skin);
    // Makes 113 entries for 110 distinct skins, so an upload of the plain list size would send
    // 113.
    MainModel::unlockSkins.insert(MainModel::unlockSkins.end(), {7, 7, 42});
    LeaderBoardManager& manager = AddManager();
    ASSERT_TRUE(RunUntil([&] { return Logged("=========Leader Board - Update data result::"); }));
    // The list is static and outlives the test. The upload has already read it, and the checks
    // below need only the log and the manager.
    MainModel::unlockSkins = saved;
    EXPECT_TRUE(Logged("=========Leader Board - Update data result::{\"code\":0"))
        << "all 110 skins owned, three of them twice: the server takes the upload";
    EXPECT_TRUE(manager.m_firsTime);
}

TEST_F(LeaderBoardTest, ASavedUserLogsInAsItself) {
    StartServer();
    // The id has to come from the server, so that the login finds an existing player instead of
    // making a new one.
    const std::string id = AddPlayer(10, 2);
    Preferences::Store().SetString(LeaderBoardManager::KEY_USER,
                                   LoginInfo{id, "stale name", 1}.ToJson().dump());
    LeaderBoardManager& manager = AddManager();
    ASSERT_TRUE(RunUntil([&] { return manager.m_login; }));
    EXPECT_EQ(manager.m_user->user_id, id);
    EXPECT_NE(manager.m_user->name, "stale name") << "the server's record is saved";
}

// Ten other players with 1000, 900, ... 100 coins; the player uploaded 0 coins at login and
// has earned 550 since.
TEST_F(LeaderBoardTest, ACoinListOfTenTakesInThePlayerWhoBeatsTheTenth) {
    StartServer({"--top", "10"});
    for (int coin = 1000; coin >= 100; coin -= 100)
        AddPlayer(coin, 1);
    LeaderBoardManager& manager = AddManager();
    ASSERT_TRUE(RunUntil([&] { return Logged("Update data result::"); }));
    // Raised after the upload was answered, so the server still holds 0 coins and the 550 can come
    // only from the client's own merge.
    MainModel::totalCoin = 550;

    const auto board = FetchBoard(manager, LeaderBoard::Coin);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->top_users.size(), 10u);
    EXPECT_EQ(Ranks(*board), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Five players, with 1000 to 600 coins, stay ahead of 550, which gives index 5 and rank 6. The
    // players from 500 down move one place, so 200 becomes the tenth and 100 falls off.
    EXPECT_EQ(board->top_users[5].name, manager.m_user->name);
    EXPECT_EQ(board->top_users[5].criteria.coin, 550);
    EXPECT_EQ(board->top_users[4].criteria.coin, 600);
    EXPECT_EQ(board->top_users[9].criteria.coin, 200) << "the former tenth is dropped";
    EXPECT_EQ(board->current_user.rank, 6);
}

TEST_F(LeaderBoardTest, APlayerAlreadyListedTakesTheLiveValues) {
    StartServer();
    for (int level : {30, 20, 10})
        AddPlayer(100, level);
    LeaderBoardManager& manager = AddManager();
    ASSERT_TRUE(RunUntil([&] { return Logged("Update data result::"); }));
    // Changed after the upload, so the place checked below depends on the live level and not on
    // the stored one.
    MainModel::SaveMapLevel(24);  // map level 25 now

    const auto board = FetchBoard(manager, LeaderBoard::Level);
    ASSERT_TRUE(board);
    // Three added players and the player make four rows: the player's row is moved, not inserted a
    // second time. Level 25 falls between 30 and 20, hence index 1 and rank 2.
    ASSERT_EQ(board->top_users.size(), 4u);
    EXPECT_EQ(board->top_users[1].name, manager.m_user->name);
    EXPECT_EQ(board->top_users[1].criteria.level, 25);
    EXPECT_EQ(Ranks(*board), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(board->current_user.rank, 2);
}

TEST_F(LeaderBoardTest, AnEmptyListStaysEmptyWhileThePlayerKeepsTheServersRank) {
    StartServer({"--top", "0"});
    AddPlayer(900, 1);
    LeaderBoardManager& manager = AddManager();
    ASSERT_TRUE(RunUntil([&] { return Logged("Update data result::"); }));
    MainModel::totalCoin = 70;

    const auto board = FetchBoard(manager, LeaderBoard::Coin);
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->top_users.empty());
    // No row is there to compare with, so the rank stays as the server gave it: second, behind the
    // player with 900 coins. The coins are still replaced by the live 70.
    EXPECT_EQ(board->current_user.rank, 2);
    EXPECT_EQ(board->current_user.criteria.coin, 70);
}

// Frames far shorter than their 1/60 s step for 2.5 s of real time: minutes of game time pass,
// and the login is still tried once a second of real time.
TEST_F(LeaderBoardTest, LoginsUnreachedOrRefusedRetryEveryRealSecondAndListsComeEmpty) {
    struct Case {
        const char* name;
        bool offline;  // else the server answers that the package is unknown
        const char* failure;
    };
    for (const Case& c : {Case{"offline", true, "Login error::"},
                          Case{"refused", false, R"(Login result::{"code":403)"}}) {
        SCOPED_TRACE(c.name);
        logs.clear();
        StartServer({"--package", "org.example.other"});
        // The server is started even for the offline case, because that fills the settings with a
        // real port and certificate path before the port goes dead.
        if (c.offline)
            StopServer();  // the address now refuses connections
        LeaderBoardManager& manager = AddManager();
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
        int frames = 0;
        for (; std::chrono::steady_clock::now() < end; ++frames) {
            engine.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // At 60 steps a second, 2.5 s hold 150 frames, so 750 frames are 12.5 s of game time. A
        // retry timed by the game clock would make far more than three attempts.
        EXPECT_GT(frames, 5 * 150) << "over 5 times the game time of the real time";
        EXPECT_FALSE(manager.m_login);
        const int attempts = CountLogged("=========Leader Board - Start login...");
        // Attempts at about 0, 1 and 2 s make three; time spent waiting for answers can push the
        // last one past the end, which leaves two.
        EXPECT_GE(attempts, 2);
        EXPECT_LE(attempts, 3);
        EXPECT_EQ(CountLogged(c.failure), attempts);
        // Without a login the event still arrives, with a null board, and the next check shows
        // that no request was begun.
        EXPECT_FALSE(FetchBoard(manager, LeaderBoard::Level));
        EXPECT_FALSE(Logged("Start get board..."));
        // The manager must be gone before the next case, or its retries would be counted among
        // that case's attempts.
        GameObject::Destroy(&manager.gameObject());
        engine.RunFrames(1);
    }
}

TEST_F(LeaderBoardTest, AListFailingAfterLoginIsLoggedAndEmpty) {
    StartServer();
    LeaderBoardManager& manager = AddManager();
    ASSERT_TRUE(RunUntil([&] { return manager.m_login; }));
    // Stopped only after the login, so the failure comes from the list request itself and not from
    // the check for a login.
    StopServer();
    EXPECT_FALSE(FetchBoard(manager, LeaderBoard::Coin));
    EXPECT_TRUE(Logged("=========Leader Board - Get board error::"));
}

TEST_F(LeaderBoardTest, AServerWithAnUntrustedCertificateIsNotTalkedTo) {
    StartServer();
    // Has to follow StartServer, which writes this setting. The system's bundle does not vouch for
    // the test server's own certificate, so the TLS handshake fails and no answer is ever read.
    Settings::Current().leaderboardCaFile = "/etc/ssl/certs/ca-certificates.crt";
    LeaderBoardManager& manager = AddManager();
    ASSERT_TRUE(RunUntil([&] { return Logged("Login error::"); }));
    EXPECT_FALSE(manager.m_login);
    EXPECT_FALSE(Logged("Login result::"));
}

}  // namespace
}  // namespace bopli::test
