/*
 * Exercises the panels that the HUD opens over a level: the revival countdown, the pause panel and
 * the boosts offered before a boss. Each fixture loads a level, opens its panel the way the game
 * does, and calls the panel's click handlers directly or taps its buttons. Results are read from
 * the shared state they change, such as MainModel, the stored preferences, the sound settings and
 * the number of home scenes built. Tests that need a video install scripted ads first; without
 * them the same clicks take the path where no video is available.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameController.h"
#include "game/core/MainController.h"
#include "game/gameplay/PanelBoostItems.h"
#include "game/gameplay/PanelPause.h"
#include "game/gameplay/PanelRivive.h"
#include "support/ScriptedAds.h"
#include "tests/game/gameplay/HudTestSupport.h"

namespace bopli {
namespace {

// The revive panel, shown as the hub shows it: the ball died with no hearts left.
class PanelRiviveTest : public test::HudTest {
protected:
    void SetUp() override {
        // The stored number is one less than the map level, so 3 here means level 4 in failed().
        // It has to be stored before the load.
        Preferences::Store().SetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, 3);  // map level 4
        LoadLevel();
        MainModel::totalHeart = 0;
        GameController::RestartLevel();
        panel = hud->m_panelRivive;
        // A fatal failure in SetUp keeps the test body from running, so no test works on a panel
        // that did not open.
        ASSERT_TRUE(Shown(panel));
    }
    // FailLevel's result: the level played, not complete.
    bool failed() const {
        // The optional is tested first; until a result exists the chain stops there and nothing is
        // dereferenced.
        return MainModel::levelResult && !MainModel::levelResult->isComplete &&
               MainModel::levelResult->mapLevel == 4;
    }

    PanelRivive* panel = nullptr;
};

TEST_F(PanelRiviveTest, LeftAloneItCountsDownTenSecondsThenFailsTheLevelAndGoesHome) {
    // The first label is read before time passes, so nine further seconds take it from (10) to (1)
    // and the last second is checked separately.
    std::vector<std::string> labels{panel->m_textTime->text};
    for (int i = 0; i < 9; ++i) {
        Seconds(1);
        labels.push_back(panel->m_textTime->text);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"(10)", "(9)", "(8)", "(7)", "(6)", "(5)", "(4)",
                                                "(3)", "(2)", "(1)"}));
    Seconds(0.9f);  // 9.9 s
    EXPECT_FALSE(failed());
    EXPECT_EQ(homeBuilds, 0);
    // This takes the total to 10.1 s, just past the end. The failure is recorded straight away and
    // the home scene follows within two frames.
    Seconds(0.2f);
    EXPECT_TRUE(failed());
    Frames(2);
    EXPECT_EQ(homeBuilds, 1);
    EXPECT_EQ(MainModel::totalHeart, 0);
}

TEST_F(PanelRiviveTest, ACountdownFromZeroFailsAtOnce) {
    // Stops the countdown SetUp started, so the failure below can only come from the call with
    // zero. No frame passes in between.
    panel->StopAllRoutines();
    panel->SetTime(0);
    EXPECT_TRUE(failed());
}

TEST_F(PanelRiviveTest, ReviveWithoutAVideoStopsTheCountdownAndShowsTheNotice) {
    Seconds(3);
    panel->RiviveOnclick();
    EXPECT_TRUE(Shown(hud->m_noVideoAds));
    EXPECT_TRUE(Shown(panel));
    const std::string label = panel->m_textTime->text;
    // Longer than the whole countdown, so one that was merely delayed would have run out by now.
    Seconds(12);
    EXPECT_EQ(panel->m_textTime->text, label);
    EXPECT_FALSE(failed());
    EXPECT_EQ(homeBuilds, 0);
    EXPECT_TRUE(Shown(panel));

    // Closing then fails the level.
    panel->CloseOnclick();
    EXPECT_TRUE(failed());
}

TEST_F(PanelRiviveTest, AWatchedVideoRevivesAtTheSavePointThenHidesThePanel) {
    test::InstallScriptedAds(engine);
    // The revival must hand over exactly this point, which the handler below compares.
    MainModel::savePoint = Vector2{2, 3};
    int revivals = 0;
    const auto token = GameController::loadSavePointEvent.Add([&](std::optional<Vector2> at) {
        // Checked inside the handler because the order matters: the revival happens while the
        // panel is still up, and the panel is hidden afterwards.
        EXPECT_TRUE(Shown(panel)) << "the reward comes before the follow-up";
        EXPECT_EQ(at, (Vector2{2, 3}));
        ++revivals;
    });
    panel->RiviveOnclick();
    Frames(2);
    GameController::loadSavePointEvent.Remove(token);
    EXPECT_EQ(revivals, 1);
    EXPECT_FALSE(Shown(panel));
    // Outlasts the ten seconds, showing that the revival ended the countdown and the level cannot
    // fail behind the player's back.
    Seconds(12);
    EXPECT_FALSE(failed());
}

TEST_F(PanelRiviveTest, AVideoClosedEarlyKeepsThePanelOpen) {
    // In this mode the video ends without a reward, so there is neither a revival nor a failed
    // level, and the player can still choose.
    test::InstallScriptedAds(engine, ScriptedAdProvider::Mode::CloseEarly);
    MainModel::savePoint = Vector2{2, 3};
    panel->RiviveOnclick();
    Frames(2);
    EXPECT_TRUE(Shown(panel));
    EXPECT_FALSE(failed());
}

TEST_F(PanelRiviveTest, ClosingHidesThePanelAtOnceFailsAndGoesHomeHalfASecondLater) {
    panel->CloseOnclick();
    // The panel vanishes by being scaled to zero, so the test reads its scale and not whether it
    // is active.
    EXPECT_EQ(panel->transform().localScale(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(failed());
    Seconds(0.4f);
    EXPECT_EQ(homeBuilds, 0);
    Seconds(0.2f);
    Frames(2);
    EXPECT_EQ(homeBuilds, 1);
}

TEST_F(PanelRiviveTest, TheBallWearsTheCurrentSkin) {
    Frames(1);  // the panel starts
    EXPECT_EQ(panel->m_ball->skinName(), std::to_string(MainModel::currentSkin));
}

// The pause panel's switches start from the sound manager and save what they change.
struct SwitchCase {
    const char* name;
    // A pointer to a member, because the panel it applies to does not exist until Open has loaded
    // the level.
    ui::Toggle* PanelPause::*toggle;
    bool (*isOn)();
    // The first argument is true for off, the opposite of isOn; the second asks for the setting to
    // be saved.
    void (*mute)(bool, bool);
    const char* preference;
};

class PanelPauseTest : public test::HudTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    // Settings and ads a test relies on must be in place before this call. The frame at the end
    // lets the panel start and take over the current settings.
    PanelPause& Open() {
        LoadLevel();
        hud->ShowPanelPauseOnclick();
        Frames(1);
        return *hud->m_panelPause->GetComponent<PanelPause>();
    }
};

TEST_P(PanelPauseTest, TheSwitchShowsTheSettingAndSavesItsChange) {
    const SwitchCase c = GetParam();
    c.mute(true, true);  // off, saved
    ui::Toggle& toggle = *(Open().*c.toggle);
    EXPECT_FALSE(toggle.isOn());

    toggle.SetIsOn(true);  // what a tap does
    EXPECT_TRUE(c.isOn());
    // The default of -1 tells a setting that was not saved from one saved as 0.
    EXPECT_EQ(Preferences::Store().GetInt(c.preference, -1), 1);
    toggle.SetIsOn(false);
    EXPECT_FALSE(c.isOn());
    EXPECT_EQ(Preferences::Store().GetInt(c.preference, -1), 0);
}

TEST_P(PanelPauseTest, ASwitchOnAtStartShowsOn) {
    const SwitchCase c = GetParam();
    c.mute(false, true);
    EXPECT_TRUE((Open().*c.toggle)->isOn());
}

// The last argument names the cases after the switch, so a failure reads music or sound and not an
// index.
INSTANTIATE_TEST_SUITE_P(
    Switches, PanelPauseTest,
    ::testing::Values(SwitchCase{"music", &PanelPause::m_music, &SoundManager::IsMusicOn,
                                 &SoundManager::MuteMusic, GameConstant::PLAYER_PREF_MUSIC},
                      SwitchCase{"sound", &PanelPause::m_sound, &SoundManager::IsSoundOn,
                                 &SoundManager::MuteSound, GameConstant::PLAYER_PREF_SOUND}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST_F on a parameterized fixture runs once and must not call GetParam, which has no
// value here.
TEST_F(PanelPauseTest, TapsWorkTheSwitchesAndButtons) {
    PanelPause& pause = Open();
    // The first tap is expected to turn the music off, which means something only if it was on.
    ASSERT_TRUE(SoundManager::IsMusicOn());
    auto tap = [this](GameObject& object) {
        fingers->SetTouch(0, ScreenCentre(object));
        Frames(1);
        fingers->RemoveTouch(0);
        Frames(1);
    };
    tap(pause.m_music->gameObject());
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_FALSE(pause.m_music->isOn());
    const int clicks = CountSounds(GameConstant::AUDIO_CLICK);
    EXPECT_GE(clicks, 1);

    tap(*Find(pause.gameObject(), {"card", "button-close"}));
    EXPECT_FALSE(Shown(&pause));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(PanelPauseTest, HomeQuitsTheLevelWithoutAResult) {
    PanelPause& pause = Open();
    pause.HomeOnclick();
    // Leaving by the home button is not a failure, so unlike closing the revival panel it records
    // no result.
    EXPECT_FALSE(MainModel::levelResult.has_value());
    Frames(3);
    EXPECT_EQ(homeBuilds, 1);
}

TEST_F(PanelPauseTest, TheBannerShowsWithThePanelAndHidesWithIt) {
    ScriptedAdProvider& ads = test::InstallScriptedAds(engine);
    MainModel::showAdBanner = true;
    PanelPause& pause = Open();
    EXPECT_EQ(ads.bannerDisplays, 1);
    EXPECT_EQ(ads.bannerHides, 0);
    pause.CloseOnclick();
    EXPECT_EQ(ads.bannerHides, 1);
}

// A boss offering its boosts before the fight.
class PanelBoostItemsTest : public test::HudTest {
protected:
    void SetUp() override {
        LoadLevel();
        panel = hud->m_panelBoostItems;
        // These handlers capture the fixture, so TearDown has to remove them before it is
        // destroyed.
        ready = GameController::readyPlayEvent.Add([this] { ++readies; });
        used = GameController::useBoostItemEvent.Add([this](BoostItem*) { ++uses; });
    }
    void TearDown() override {
        GameController::readyPlayEvent.Remove(ready);
        GameController::useBoostItemEvent.Remove(used);
    }
    // The boss comes first, then both records, even one that is not offered: its active flag is
    // what keeps its card hidden. The records are fixture members, so the pointers passed on stay
    // valid throughout the test.
    void Offer(bool damage, bool health) {
        m_damage.price = 100;
        m_damage.ratio = 2;
        m_damage.active = damage;
        m_health.price = 1500;
        m_health.ratio = 3;
        m_health.active = health;
        GameController::ActiveBoss(nullptr, damage || health);
        GameController::ActiveBoostItem(&m_damage);
        GameController::ActiveBoostItem(&m_health);
    }
    GameObject* Child(GameObject* card, const char* name) { return Find(*card, {name}); }
    std::string TextAt(GameObject* card, std::initializer_list<const char*> path) {
        return Find(*card, path)->GetComponent<ui::Text>()->text;
    }

    PanelBoostItems* panel = nullptr;
    BoostDamageItem m_damage;
    BoostHealthItem m_health;
    int readies = 0;
    int uses = 0;
    // Tokens for removing the handlers, not to be confused with the counters readies and uses.
    std::size_t ready = 0, used = 0;
};

TEST_F(PanelBoostItemsTest, OfferedBoostsShowTheirCardsWithRatioAndPrice) {
    Offer(true, true);
    EXPECT_TRUE(Shown(panel));
    EXPECT_TRUE(Shown(panel->m_itemDamage));
    EXPECT_TRUE(Shown(panel->m_itemHealth));
    EXPECT_EQ(TextAt(panel->m_itemDamage, {"title"}), "X2 DAMAGE");
    EXPECT_EQ(TextAt(panel->m_itemHealth, {"title"}), "X3 HEALTH");
    EXPECT_EQ(TextAt(panel->m_itemDamage, {"button-buy", "text"}), "100");
    EXPECT_EQ(TextAt(panel->m_itemHealth, {"button-buy", "text"}), "1,500");
    EXPECT_EQ(panel->m_count, 2);
}

TEST_F(PanelBoostItemsTest, OnlyTheDamageBoostBoughtStartsTheFightHalfASecondLater) {
    Offer(true, false);
    EXPECT_FALSE(Shown(panel->m_itemHealth));
    EXPECT_EQ(panel->m_count, 1);
    MainModel::totalCoin = 150;
    panel->BuyItemDamageOnclick();
    // 150 coins less the price of 100, with the new balance saved as well.
    EXPECT_EQ(MainModel::totalCoin, 50);
    EXPECT_EQ(Preferences::Store().GetInt(GameConstant::PLAYER_PREF_USER_COIN, -1), 50);
    EXPECT_EQ(uses, 1);
    EXPECT_FALSE(Shown(Child(panel->m_itemDamage, "button-buy")));
    EXPECT_FALSE(Shown(Child(panel->m_itemDamage, "button-get")));
    EXPECT_TRUE(Shown(panel->m_itemDamage));
    EXPECT_TRUE(Shown(Child(panel->m_itemDamage, "active"))) << "the card says the boost is on";
    // The last boost on offer is taken, so the fight starts by itself, between 0.4 and 0.6 s after
    // the purchase, and just once.
    Seconds(0.4f);
    EXPECT_EQ(readies, 0);
    Seconds(0.2f);
    EXPECT_EQ(readies, 1);
    EXPECT_FALSE(Shown(panel));
    Seconds(1);
    EXPECT_EQ(readies, 1);
}

TEST_F(PanelBoostItemsTest, TooFewCoinsBuyNothing) {
    Offer(true, true);
    // One coin short of the cheaper price, so both purchases must be refused and both offers stay
    // open.
    MainModel::totalCoin = 99;
    panel->BuyItemDamageOnclick();
    panel->BuyItemHealthOnclick();
    EXPECT_EQ(MainModel::totalCoin, 99);
    EXPECT_EQ(uses, 0);
    EXPECT_TRUE(Shown(Child(panel->m_itemDamage, "button-buy")));
    EXPECT_EQ(panel->m_count, 2);
    Seconds(1);
    EXPECT_EQ(readies, 0);
    EXPECT_TRUE(Shown(panel));
}

TEST_F(PanelBoostItemsTest, BuyingOneOfTwoAndClosingStartsTheFightAtOnce) {
    Offer(true, true);
    MainModel::totalCoin = 2000;
    panel->BuyItemHealthOnclick();
    EXPECT_EQ(MainModel::totalCoin, 500);
    EXPECT_TRUE(Shown(Child(panel->m_itemDamage, "button-buy")));
    EXPECT_FALSE(Shown(Child(panel->m_itemDamage, "active")));
    EXPECT_FALSE(Shown(Child(panel->m_itemHealth, "button-buy")));
    EXPECT_TRUE(Shown(Child(panel->m_itemHealth, "active")));
    // Twice the usual delay and still no fight, because the damage boost has not been taken.
    // Closing the panel then starts it without waiting.
    Seconds(1);
    EXPECT_EQ(readies, 0);  // one boost still offered
    panel->CloseOnclick();
    EXPECT_EQ(readies, 1);
    EXPECT_FALSE(Shown(panel));
    // Closing must not leave a delayed start behind that would raise the event a second time.
    Seconds(1);
    EXPECT_EQ(readies, 1);
}

TEST_F(PanelBoostItemsTest, AnAdvertWithoutAVideoGrantsNothing) {
    Offer(true, true);
    panel->GetItemDamageOnclick();
    EXPECT_TRUE(Shown(hud->m_noVideoAds));
    EXPECT_EQ(uses, 0);
    EXPECT_TRUE(Shown(panel->m_itemDamage));
    // The button stays, so the player can try for a video again.
    EXPECT_TRUE(Shown(Child(panel->m_itemDamage, "button-get")));
}

// A boost earned by video loses its card, while one bought with coins keeps it and marks it
// active.
TEST_F(PanelBoostItemsTest, AWatchedVideoUsesTheBoostOnceThenHidesItsCard) {
    test::InstallScriptedAds(engine);
    std::vector<float> ratios;
    const auto token = GameController::useBoostItemEvent.Add([&](BoostItem* item) {
        ASSERT_TRUE(dynamic_cast<BoostDamageItem*>(item));
        ratios.push_back(item->ratio);
    });
    Offer(true, true);
    panel->GetItemDamageOnclick();
    Frames(2);
    GameController::useBoostItemEvent.Remove(token);
    EXPECT_EQ(ratios, std::vector<float>{2});
    EXPECT_EQ(uses, 1);
    EXPECT_FALSE(Shown(panel->m_itemDamage));
    EXPECT_TRUE(Shown(panel->m_itemHealth));
}

TEST_F(PanelBoostItemsTest, OtherRecordsAreIgnoredAndTheHandlersLeaveWithTheLevel) {
    // Neither a damage nor a health record, so it must not count as an offer even though it is
    // active.
    BoostItem plain;
    plain.active = true;
    GameController::ActiveBoostItem(&plain);
    EXPECT_EQ(panel->m_count, 0);
    const std::size_t handlers = GameController::activeBoostItemEvent.Count();
    engine.scenes().LoadScene("Main");
    Frames(1);
    // Exactly one handler fewer: the panel takes away its own and leaves the others alone.
    EXPECT_EQ(GameController::activeBoostItemEvent.Count(), handlers - 1);
}

}  // namespace
}  // namespace bopli
