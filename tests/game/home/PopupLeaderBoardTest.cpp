/*
 * Checks the leaderboard popup in two ways: by raising the rank event with made-up lists, and by
 * running the real manager against a test server that can be stopped and started. The fixture
 * builds the popup into the running scene, and Show activates it, which also makes it listen to
 * the event. A list then becomes rows over several frames, so the cases step the engine between
 * raising an event and counting rows. The small accessors read the loading sign, the offline
 * notice and the player's own row, which change together as lists arrive or fail to.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/MainModel.h"
#include "game/home/PopupLeaderBoard.h"
#include "game/services/LeaderBoardManager.h"
#include "game/services/LeaderBoardTestSupport.h"
#include "game/ui/UiBuilder.h"
#include "support/EngineRun.h"

namespace bopli::test {
namespace {

// The popup on a canvas of the running scene, hidden until a case shows it.
class PopupLeaderBoardTest : public LeaderBoardTest {
protected:
    PopupLeaderBoardTest() {
        Scene& scene = engine.activeScene();
        scene.BeginBuild();  // as a scene builder runs
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<ui::Canvas>();
        UiBuilder b(scene);
        popup = &BuildPopupLeaderBoard(b, canvas);
        scene.EndBuild();
        RunPaced(engine, 1);
    }

    void Show() {
        popup->gameObject().SetActive(true);
        RunPaced(engine, 1);
    }
    // Skips rows already destroyed but still among the container's children. Counting the children
    // alone could take the rows of a replaced list for current ones.
    static std::vector<GameObject*> Rows(GameObject& container) {
        std::vector<GameObject*> rows;
        for (Transform* child : container.transform().children()) {
            if (!child->gameObject().isDestroyed())
                rows.push_back(&child->gameObject());
        }
        return rows;
    }
    // Neither the child nor its Text is checked for null, so the name must fit the tab: the cases
    // read "level" from level rows and "coin" from coin rows.
    static const ui::Text& TextOf(GameObject& row, const char* child) {
        return *row.transform().Find(child)->gameObject().GetComponent<ui::Text>();
    }
    bool loading() const { return popup->m_loading->activeSelf(); }
    bool offline() const { return popup->m_offline->activeSelf(); }
    bool ownShown() const { return popup->m_own->activeSelf(); }
    // Submits the button directly instead of touching it, so its effect can be checked right after
    // the call, with no frame in between.
    void Retry() {
        popup->m_offline->transform()
            .Find("button-retry")
            ->gameObject()
            .GetComponent<ui::Button>()
            ->Submit();
    }

    PopupLeaderBoard* popup = nullptr;
};

// Row i has rank i + 1, level 90 - i and coins 900 - i, so i = 1 gives P1 with rank 2, 89 and 899.
// The current user always carries P1's values, while playerRank is free. The popup finds the
// player's row by rank and not by name: Board(2, 1) makes the first row "You" although it was
// filled as P0, and rank 9 among four rows matches none.
std::shared_ptr<const RankResponse> Board(int rows, int playerRank) {
    auto board = std::make_shared<RankResponse>();
    for (int i = 0; i < rows; ++i) {
        board->top_users.push_back(
            RankInfo{"P" + std::to_string(i), "1", i + 1, UserDataInfo{90 - i, 0, 1, 900 - i}});
    }
    board->current_user = RankInfo{"P1", "1", playerRank, UserDataInfo{89, 0, 1, 899}};
    return board;
}

TEST_F(PopupLeaderBoardTest, ShowsTheLevelTabAndBuildsOneRowPerFrameWithTheYouRow) {
    Show();
    EXPECT_TRUE(popup->m_toggleLevel->isOn());
    EXPECT_FALSE(popup->m_toggleCoin->isOn());
    EXPECT_TRUE(popup->m_tabLevel->activeSelf());
    EXPECT_FALSE(popup->m_tabCoin->activeSelf());
    EXPECT_TRUE(offline()) << "no client: no list to wait for";
    EXPECT_FALSE(loading());
    EXPECT_FALSE(ownShown()) << "no rank before a list";

    // The event stands in for the server's answer. The notice, the loading sign and the own row
    // switch within the Raise call, before any row exists.
    LeaderBoardManager::rankEvent.Raise(LeaderBoard::Level, Board(3, 2));
    EXPECT_FALSE(offline());
    EXPECT_TRUE(loading());
    EXPECT_TRUE(ownShown());
    EXPECT_EQ(popup->m_myRank->text, "2");
    EXPECT_EQ(popup->m_myValue->text, "89");
    RunPaced(engine, 1);  // after the one-frame wait, the first row
    EXPECT_EQ(Rows(*popup->m_levelContainer).size(), 1u);
    RunPaced(engine, 1);
    EXPECT_EQ(Rows(*popup->m_levelContainer).size(), 2u);
    EXPECT_TRUE(loading());
    // Covers the third row and the end of the loading, which was still on with two of the three
    // rows built.
    RunPaced(engine, 2);
    const std::vector<GameObject*> rows = Rows(*popup->m_levelContainer);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(loading());

    const Color white = Color::White(), green{0, 1, 0, 1};
    // Even and odd go by the zero-based row index: rank 1 is index 0 and takes the even colour.
    // The player's row changes its name and text colour but keeps the background of its place.
    const struct {
        const char* rank;
        const char* name;
        const char* level;
        uint32_t background;
        Color text;
    } expected[] = {{"1", "P0", "90", PopupLeaderBoard::kEvenRowColor, white},
                    {"2", "You", "89", PopupLeaderBoard::kOddRowColor, green},
                    {"3", "P2", "88", PopupLeaderBoard::kEvenRowColor, white}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextOf(*rows[i], "rank").text, expected[i].rank);
        EXPECT_EQ(TextOf(*rows[i], "name").text, expected[i].name);
        EXPECT_EQ(TextOf(*rows[i], "level").text, expected[i].level);
        EXPECT_EQ(rows[i]->GetComponent<ui::Image>()->color, Color::Hex(expected[i].background));
        for (const char* child : {"rank", "name", "level"})
            EXPECT_EQ(TextOf(*rows[i], child).color, expected[i].text);
    }
}

TEST_F(PopupLeaderBoardTest, TheCoinTabTakesItsOwnListAndANewerResultReplacesTheRows) {
    Show();
    popup->m_toggleCoin->SetIsOn(true);
    EXPECT_FALSE(popup->m_toggleLevel->isOn()) << "one tab at a time";
    EXPECT_TRUE(popup->m_tabCoin->activeSelf());
    EXPECT_FALSE(popup->m_tabLevel->activeSelf());

    LeaderBoardManager::rankEvent.Raise(LeaderBoard::Coin, Board(4, 9));
    RunPaced(engine, 2);
    // Arrives while the four-row list is still being built, so it has to clear the rows made so
    // far as well as stop the rest. Six more frames would be enough for the older build to add its
    // remaining rows if it still ran, and the count would then exceed 2.
    LeaderBoardManager::rankEvent.Raise(LeaderBoard::Coin, Board(2, 1));  // stops the older one
    RunPaced(engine, 6);
    const std::vector<GameObject*> rows = Rows(*popup->m_coinContainer);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TextOf(*rows[0], "name").text, "You");
    EXPECT_EQ(TextOf(*rows[1], "coin").text, "899");
    // The own value follows the tab: 899 is the coin count, where the level tab shows 89 for the
    // same user.
    EXPECT_EQ(popup->m_myValue->text, "899");
    EXPECT_TRUE(Rows(*popup->m_levelContainer).empty());
}

TEST_F(PopupLeaderBoardTest, NoListClearsTheRowsAndSaysTheServerIsOutOfReach) {
    Show();
    LeaderBoardManager::rankEvent.Raise(LeaderBoard::Level, Board(2, 1));
    RunPaced(engine, 4);
    ASSERT_EQ(Rows(*popup->m_levelContainer).size(), 2u);
    popup->m_toggleCoin->SetIsOn(true);
    popup->m_toggleLevel->SetIsOn(true);
    LeaderBoardManager::rankEvent.Raise(LeaderBoard::Level, Board(2, 1));
    LeaderBoardManager::rankEvent.Raise(LeaderBoard::Coin, nullptr);
    EXPECT_FALSE(offline()) << "no list for the tab not shown says nothing";
    // Comes before any frame has passed since the last level list, so it must also cancel that
    // build. Otherwise the two rows would appear during the next three frames.
    LeaderBoardManager::rankEvent.Raise(LeaderBoard::Level, nullptr);
    RunPaced(engine, 3);
    EXPECT_TRUE(Rows(*popup->m_levelContainer).empty());
    EXPECT_FALSE(loading());
    EXPECT_TRUE(offline());
    EXPECT_EQ(popup->m_myRank->text, "1") << "the labels keep the last list's values";

    popup->gameObject().SetActive(false);
    // Hiding switches both toggles off, and the first case shows that the next showing starts on
    // the level tab.
    EXPECT_FALSE(popup->m_toggleLevel->isOn());
    EXPECT_FALSE(popup->m_toggleCoin->isOn());
    LeaderBoardManager::rankEvent.Raise(LeaderBoard::Level, Board(2, 1));
    RunPaced(engine, 4);
    EXPECT_TRUE(Rows(*popup->m_levelContainer).empty()) << "a hidden popup does not listen";
}

TEST_F(PopupLeaderBoardTest, OfflineTheNoticeOffersARetryThatLogsInAtOnceAndFetchesTheList) {
    StartServer();
    StopServer();
    AddManager();
    RunPaced(engine, 2);
    Show();
    // Chosen before the login has failed, so the notice and the list fetched later both concern
    // the coin tab.
    popup->m_toggleCoin->SetIsOn(true);
    RunPaced(engine, 120);
    EXPECT_TRUE(offline());
    EXPECT_FALSE(loading());
    EXPECT_FALSE(ownShown());
    EXPECT_EQ(popup->gameObject().GetComponent<ui::FocusNavigator>()->focused(),
              popup->m_buttonRetry)
        << "the keys' focus on the retry";
    EXPECT_TRUE(Rows(*popup->m_coinContainer).empty());
    EXPECT_TRUE(Logged("=========Leader Board - Login error::"));

    // Still out of reach: the retry's login fails and the notice comes back.
    ASSERT_TRUE(RunUntil([&] { return LeaderBoardManager::api->m_login == false; }));
    RunPaced(engine, 30);  // a retry's wait has started
    // Earlier attempts have logged the same line, so the retry is measured as one more than this
    // count.
    const int logins = CountLogged("Start login...");
    Retry();
    EXPECT_TRUE(loading());
    EXPECT_FALSE(offline());
    EXPECT_EQ(CountLogged("Start login..."), logins + 1) << "at once, not after the wait";
    EXPECT_TRUE(RunUntil([&] { return offline(); }));

    StartServer();
    Retry();
    // Rows alone would not do, as they can be there while the build goes on; the end of the
    // loading marks the list as complete.
    ASSERT_TRUE(RunUntil([&] { return !Rows(*popup->m_coinContainer).empty() && !loading(); }));
    EXPECT_FALSE(offline());
    EXPECT_TRUE(ownShown());
    EXPECT_EQ(popup->m_myRank->text, "1");
}

TEST_F(PopupLeaderBoardTest, OnlineTheLevelListArrivesFromTheServer) {
    StartServer();
    AddManager();
    // The client may not exist in the first frames, hence the null check before its login state is
    // read.
    ASSERT_TRUE(
        RunUntil([] { return LeaderBoardManager::api && LeaderBoardManager::api->m_login; }));
    Show();
    ASSERT_TRUE(RunUntil([&] { return !loading(); }));
    const std::vector<GameObject*> rows = Rows(*popup->m_levelContainer);
    // The server's list holds a single entry, the player's own, which is why it reads "You" and
    // ranks first.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(TextOf(*rows[0], "name").text, "You");
    EXPECT_EQ(popup->m_myRank->text, "1");
}

}  // namespace
}  // namespace bopli::test
