/*
 * Checks the popup queue of the home: which popup opens, which ones wait, and when the home panel
 * is told to return. Requests go through MainController, the manager opens one popup at a time,
 * and the next follows once the closing tween has run. Two recording popups take the place of the
 * store and the daily reward so that a case can see what they were handed and decide whether a
 * reward is due. The later cases cover the hidden tap sequence, the level jump it opens and the
 * no-internet overlay.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "game/core/MainController.h"
#include "game/gameplay/HudTestSupport.h"
#include "game/home/HomePopups.h"
#include "game/home/PopupCheat.h"
#include "game/home/PopupManager.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/UiBuilder.h"

namespace bopli::test {
namespace {

// A popup that records what it was handed and whether it was shown when it was.
class RecordingPopup : public Popup {
public:
    // Notes whether the object was already active when the data came, which tells the order of
    // Init and showing.
    void Init(const std::string& data) override {
        initData = data;
        shownAtInit = gameObject().activeSelf();
    }
    bool HasReward() const override { return due; }

    std::optional<std::string> initData;
    // Starts as true so that a popup whose Init never ran cannot pass a check for false.
    bool shownAtInit = true;
    bool due = true;
};

// A home scene of the canvas, the popup queue with the home's popups, and the count of the
// home panel's returns.
class PopupManagerTest : public HudTest {
protected:
    PopupManagerTest() {
        // Runs at each load of the scene, not just the first. It counts the build and points
        // manager, store and daily at the new objects, so pointers a case took from an earlier
        // build must not be used after a reload.
        engine.scenes().Register("Main", [this](Scene& scene) {
            ++homeBuilds;
            GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<ui::Canvas>();
            UiBuilder b(scene);
            manager = &canvas.AddComponent<PopupManager>();
            BuildHomePopups(b, canvas, *manager);
            store = &BuildPopupFrame<RecordingPopup>(b, canvas, "recording-store", PopupType::Store,
                                                     "STORE");
            daily = &BuildPopupFrame<RecordingPopup>(b, canvas, "recording-daily",
                                                     PopupType::DailyReward, "DAILY");
            // Has to follow BuildHomePopups, which is given the same manager; the recording popups
            // then replace whatever stood in these two slots.
            manager->m_store = &store->gameObject();
            manager->m_dailyReward = &daily->gameObject();
        });
        m_showToken = MainController::showMainUIEvent.Add([this] { ++mainShown; });
        engine.scenes().LoadScene("Main");
        Frames(2);
    }
    // The event is static and outlives the fixture, while its handler captures this. Left in
    // place, it would write to a destroyed object when a later test raises the event.
    ~PopupManagerTest() override { MainController::showMainUIEvent.Remove(m_showToken); }

    std::vector<PopupType> Open() const {
        std::vector<PopupType> types;
        for (GameObject* object : manager->openPopups())
            types.push_back(object->GetComponent<Popup>()->m_type);
        return types;
    }
    // Waits slightly longer than the closing tween, because the popup counts as open until the
    // tween has finished.
    void Close(PopupType type) {
        MainController::ClosePopup(type);
        Seconds(Popup::kTweenSeconds + 0.05f);
    }

    PopupManager* manager = nullptr;
    RecordingPopup* store = nullptr;
    RecordingPopup* daily = nullptr;
    int mainShown = 0;

private:
    Event<>::Token m_showToken = 0;
};

TEST_F(PopupManagerTest, RequestsInOneFrameOpenOneAfterAnotherThenTheHomeReturns) {
    MainController::OpenPopup(PopupType::Treasure);
    MainController::OpenPopup(PopupType::DailyReward);
    MainController::OpenPopup(PopupType::RateUs);
    // No frame has run yet: the first request opens within the call, and the other two are left in
    // the queue in the order they were made.
    EXPECT_EQ(Open(), std::vector{PopupType::Treasure});
    ASSERT_EQ(manager->queue().size(), 2u);

    // A close runs its tween first: the next waits until it has finished.
    MainController::ClosePopup(PopupType::Treasure);
    Seconds(0.1f);
    EXPECT_EQ(Open(), std::vector{PopupType::Treasure});
    // Brings the wait to 0.3 s in total, past the end of the tween that was still running at 0.1
    // s.
    Seconds(0.2f);
    EXPECT_EQ(Open(), std::vector{PopupType::DailyReward});
    EXPECT_FALSE(Shown(manager->m_treasure));
    EXPECT_TRUE(Shown(manager->m_dailyReward));

    Close(PopupType::DailyReward);
    EXPECT_EQ(Open(), std::vector{PopupType::RateUs});
    // The home's return is held back while a request is waiting or a popup is open, and is raised
    // once after the last close, not once per popup.
    EXPECT_EQ(mainShown, 0);
    Close(PopupType::RateUs);
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(mainShown, 1);
}

TEST_F(PopupManagerTest, NothingOpensOverAnOpenPopup) {
    MainController::OpenPopup(PopupType::LuckySpin);
    Seconds(1);
    MainController::OpenPopup(PopupType::Store);
    Seconds(1);
    EXPECT_EQ(Open(), std::vector{PopupType::LuckySpin});
    EXPECT_FALSE(Shown(manager->m_store));
    // The panel opened to full size with its tween.
    EXPECT_FLOAT_EQ(manager->m_luckySpin->transform().Find("panel")->localScale().x, 1);
}

TEST_F(PopupManagerTest, TheStoreGetsItsConfigurationBeforeItIsShown) {
    MainModel::storeConfig = R"({"skins":[]})";
    MainController::OpenPopup(PopupType::Store);
    // Checked without stepping a frame, so both Init and the showing happen inside OpenPopup, in
    // that order.
    ASSERT_TRUE(store->initData.has_value());
    EXPECT_EQ(*store->initData, MainModel::storeConfig);
    EXPECT_FALSE(store->shownAtInit);
    EXPECT_TRUE(Shown(manager->m_store));
}

TEST_F(PopupManagerTest, TypesWithoutAPopupAndStrayClosesDoNothing) {
    for (int value : {3, 4, 42})
        MainController::OpenPopup(static_cast<PopupType>(value));
    MainController::ClosePopup(static_cast<PopupType>(4));
    MainController::ClosePopup(PopupType::Shop);  // not open
    Seconds(1);
    EXPECT_TRUE(Open().empty());
    EXPECT_TRUE(manager->queue().empty());
    // Closing something that is not open must not count as the last close, or the home panel would
    // return without a popup having gone.
    EXPECT_EQ(mainShown, 0);
}

TEST_F(PopupManagerTest, TheCloseButtonClosesAComingSoonPopup) {
    MainController::OpenPopup(PopupType::LeaderBoard);
    Seconds(0.5f);
    GameObject* close = Find(*manager->m_leaderBoard, {"panel", "button-close"});
    ASSERT_NE(close, nullptr);
    const Rect r = ui::RectTransform::Of(*close).screenRect();
    // Taking the smaller side makes the limit hold for both width and height of the touch target.
    EXPECT_GE(std::min(r.width, r.height), 140);
    fingers->SetTouch(0, ScreenCentre(*close));
    Frames(1);
    fingers->RemoveTouch(0);
    Seconds(0.5f);
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(mainShown, 1);
}

TEST_F(PopupManagerTest, TheDailyRewardOpensOnlyWhenARewardIsDue) {
    // HasReward is asked at the time of the check, so changing the flag between two calls is
    // enough to change the outcome.
    daily->due = false;
    MainController::CheckAndShowDailyReward();
    EXPECT_TRUE(Open().empty());
    daily->due = true;
    MainController::CheckAndShowDailyReward();
    EXPECT_EQ(Open(), std::vector{PopupType::DailyReward});
}

TEST_F(PopupManagerTest, LeftCentreRightWithinASecondEachOpensTheLevelJump) {
    // The waits in seconds before the second and third tap. Two of 0.5 s open the panel, and a
    // single one of 1.2 s at either step is enough to prevent it.
    struct Case {
        float beforeCentre, beforeRight;
        bool opens;
    };
    for (const Case& c :
         {Case{0.5f, 0.5f, true}, Case{0.5f, 1.2f, false}, Case{1.2f, 0.5f, false}}) {
        // The panel stays open after a sequence that worked, so without hiding it the next case
        // would find it shown whatever its own taps did.
        manager->m_cheat->SetActive(false);
        Seconds(1.5f);  // any earlier sequence has reset
        manager->CheatLeftOnclick();
        Seconds(c.beforeCentre);
        manager->CheatCenterOnclick();
        Seconds(c.beforeRight);
        manager->CheatRightOnclick();
        EXPECT_EQ(Shown(manager->m_cheat), c.opens) << c.beforeCentre << " " << c.beforeRight;
    }
    // Out of order starts nothing.
    manager->m_cheat->SetActive(false);
    Seconds(1.5f);
    manager->CheatCenterOnclick();
    // This left tap comes after the centre one, so the right tap that follows has no centre tap
    // between it and the left.
    manager->CheatLeftOnclick();
    manager->CheatRightOnclick();
    EXPECT_FALSE(Shown(manager->m_cheat));
}

TEST_F(PopupManagerTest, TheLevelJumpTakesAWholeNumberAndReloadsTheHome) {
    auto* cheat = manager->m_cheat->GetComponent<PopupCheat>();
    ASSERT_NE(cheat, nullptr);
    manager->m_cheat->SetActive(true);
    const int builds = homeBuilds;
    for (const char* text : {"abc", "12a", "", "-3", "1.5"}) {
        cheat->m_input->SetText(text);
        cheat->OkOnclick();
        // Gives a text taken by mistake the time to reload the home, so that an unchanged build
        // count means something.
        Frames(2);
        EXPECT_EQ(homeBuilds, builds) << text;
        EXPECT_EQ(MainModel::GetMapLevel(), 0) << text;
    }
    // Blanks around the number are accepted, unlike the letters, sign and fraction tried above.
    cheat->m_input->SetText(" 12 ");
    cheat->OkOnclick();
    Frames(2);
    // Read through the model and not through cheat, which belongs to the home that has just been
    // replaced.
    EXPECT_EQ(MainModel::GetMapLevel(), 12);
    EXPECT_EQ(homeBuilds, builds + 1);
}

// The no-internet overlay shows exactly while the device is offline, from the map level after
// showNoInternetAtLevel on and while the remote switch is on; otherwise it is left as it is.
TEST_F(PopupManagerTest, TheNoInternetOverlayShowsOfflineOnlyWhereTheModelAsks) {
    struct Case {
        bool showNoInternet;
        int mapLevel;
        bool online;
        bool shown;
    };
    // Levels 6 and 5 lie on either side of the limit: 6 shows the overlay when offline and 5 does
    // not yet. The last case is well past the limit, so there the switch alone keeps the overlay
    // hidden.
    for (const Case& c : {Case{true, 6, false, true}, Case{true, 6, true, false},
                          Case{true, 5, false, false}, Case{false, 9, false, false}}) {
        SCOPED_TRACE(c.mapLevel);
        // Reset by hand because the manager leaves the overlay alone where the model does not ask
        // for it; the first case's overlay could otherwise carry over.
        manager->m_noInternet->SetActive(false);
        MainModel::showNoInternet = c.showNoInternet;
        MainModel::mapLevel = c.mapLevel;
        Network::SetOverride(c.online);
        Frames(2);
        EXPECT_EQ(Shown(manager->m_noInternet), c.shown);
    }
    // The override is not tied to the fixture, so it is put back to online for the tests that run
    // afterwards.
    Network::SetOverride(true);
}

}  // namespace
}  // namespace bopli::test
