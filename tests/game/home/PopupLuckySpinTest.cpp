/*
 * Checks the lucky spin wheel and the countdown on the home screen that grants a free spin. A
 * press takes a spin from MainModel's stock, turns the wheel for six seconds, stores the prize
 * number as text in m_reward and hands it to ShowResult, which pays it and picks the buttons. The
 * turn is random, so the tests fix the seed or call ShowResult directly. The countdown tests use a
 * store file on disk, because they ask what would survive a sudden quit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/home/HomeTestSupport.h"
#include "game/home/PopupLuckySpin.h"
#include "game/home/PopupsTestSupport.h"
#include "support/ScriptedAds.h"

namespace bopli::test {
namespace {

using GC = GameConstant;

class PopupLuckySpinTest : public PopupsTest {
protected:
    // The wheel's two sounds are added to the sound manager's list here, so SpinSoundPlaying can
    // find the start sound by its name.
    PopupLuckySpinTest() {
        for (const char* clip : {GC::AUDIO_SPIN_START, GC::AUDIO_SPIN_WIN})
            SoundManager::s_api->m_clips.push_back(
                std::make_shared<AudioClip>(AudioClip{clip, 8000, nullptr}));
    }
    PopupLuckySpin& Show() { return Open<PopupLuckySpin>(PopupType::LuckySpin); }
    static float Angle(const PopupLuckySpin& popup) {
        return popup.m_spin->transform().localRotation();
    }
    static bool IconShown(const PopupLuckySpin& popup, const char* icon) {
        return popup.m_result->transform().Find("content")->Find(icon)->gameObject().activeSelf();
    }
    // The list also holds sounds that have ended, so the name alone is not enough and the playing
    // flag is checked too.
    bool SpinSoundPlaying() const {
        for (const PlayedSound& sound : Sounds()) {
            if (sound.clip == GC::AUDIO_SPIN_START && sound.playing)
                return true;
        }
        return false;
    }
};

// The spin leaves the stock at the press, before the wheel stops: the count drops to 0 and the
// advert button takes over at once.
TEST_F(PopupLuckySpinTest, TheStockDecidesWhichSpinButtonShows) {
    MainModel::spinQuatity = 1;
    PopupLuckySpin& popup = Show();
    EXPECT_EQ(popup.m_textSpinCount->text, "(1)");
    EXPECT_TRUE(Shown(popup.m_buttonSpin));
    EXPECT_FALSE(Shown(popup.m_buttonSpinAds));
    popup.m_buttonSpin->Submit();
    EXPECT_EQ(popup.m_textSpinCount->text, "(0)");
    EXPECT_FALSE(Shown(popup.m_buttonSpin));
    EXPECT_TRUE(Shown(popup.m_buttonSpinAds));
    EXPECT_EQ(MainModel::spinQuatity, 0);
}

// Twelve seeds give twelve repeatable turns, and the prize is worked out again from the final
// angle, so a wheel that stops on one prize and pays another is caught.
TEST_F(PopupLuckySpinTest, ATurnLastsSixSecondsAndStopsWithThePrizeUnderTheArrow) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Random::Shared().Seed(seed);
        // Two spins in stock leave one after the first press, so the second press is refused
        // because the wheel turns and not because the stock is empty.
        MainModel::spinQuatity = 2;
        PopupLuckySpin& popup = Show();
        EXPECT_EQ(Angle(popup), 0);
        popup.m_buttonSpin->Submit();
        EXPECT_TRUE(popup.m_spining);
        popup.m_buttonSpin->Submit();  // inert while turning
        EXPECT_EQ(MainModel::spinQuatity, 1);
        // 5.9 s and then 0.2 s more put the end of the turn between 5.9 and 6.1 s.
        Seconds(5.9f);
        EXPECT_TRUE(popup.m_spining);
        EXPECT_FALSE(Shown(popup.m_result));
        Seconds(0.2f);
        ASSERT_FALSE(popup.m_spining);
        const float angle = Angle(popup);
        // Clockwise angles are negative: the wheel makes at least six full turns, 6 × 360 = 2160,
        // and at most seven, 2520.
        EXPECT_LE(angle, -2160);
        EXPECT_GE(angle, -2520);
        // With ten segments of 36 degrees, an angle of -2268 is 63 steps; 63 mod 10 is 3, and 10 -
        // 3 leaves segment 7, prize "8". At 60 steps the remainder is 0, and the outer modulo
        // turns 10 back into segment 0, prize "1".
        const int steps = static_cast<int>(std::lround(-angle / PopupLuckySpin::kSegmentDegrees));
        // Compares against a whole number of steps, so a wheel that stops between two segments
        // fails.
        EXPECT_FLOAT_EQ(angle, -steps * PopupLuckySpin::kSegmentDegrees);
        ASSERT_TRUE(popup.m_reward);
        // Segment i sits i steps clockwise from the top; turning clockwise by `steps` brings
        // segment -steps (mod 10) under the arrow.
        const int under = (PopupLuckySpin::kSegments - steps % PopupLuckySpin::kSegments) %
                          PopupLuckySpin::kSegments;
        EXPECT_EQ(*popup.m_reward, std::to_string(under + 1));
        EXPECT_TRUE(Shown(popup.m_result));
        EXPECT_TRUE(popup.m_buttonSpin->interactable());
        Close(PopupType::LuckySpin);
    }
}

TEST_F(PopupLuckySpinTest, PrizeThreeGivesTwoHundredCoinsAndOffersTheDoubling) {
    PopupLuckySpin& popup = Show();
    // No wheel has turned here, so the prize is stored by hand; the doubling pressed further down
    // needs it too.
    popup.m_reward = "3";
    popup.ShowResult(popup.m_reward);
    EXPECT_EQ(MainModel::totalCoin, 200);
    EXPECT_TRUE(IconShown(popup, "icon-coin-big"));
    EXPECT_FALSE(IconShown(popup, "icon-coin"));
    EXPECT_EQ(popup.m_textResult->text, "YOU GOT\n+200 COINS");
    EXPECT_TRUE(Shown(popup.m_buttonX2Reward));
    EXPECT_TRUE(Shown(popup.m_buttonNoThank));
    EXPECT_FALSE(Shown(popup.m_buttonGot));
    InstallScriptedAds(engine);
    popup.X2RewardOnclick();
    EXPECT_FALSE(Shown(popup.m_result));  // at once, before the video ends
    // The video's answer takes effect in these frames, and the second 200 coins bring the total to
    // 400.
    Frames(2);
    EXPECT_EQ(MainModel::totalCoin, 400);
}

TEST_F(PopupLuckySpinTest, PrizeTenUnlocksAPremiumSkinAndOffersOnlyGot) {
    PopupLuckySpin& popup = Show();
    popup.ShowResult("10");
    // Prize 10 picks one of two skins, so either of them is accepted.
    EXPECT_TRUE(MainModel::HasSkin(3) || MainModel::HasSkin(10));
    EXPECT_TRUE(IconShown(popup, "icon-skin"));
    EXPECT_EQ(popup.m_textResult->text, "YOU GOT\n 1 SKIN");
    EXPECT_FALSE(Shown(popup.m_buttonX2Reward));
    EXPECT_FALSE(Shown(popup.m_buttonNoThank));
    EXPECT_TRUE(Shown(popup.m_buttonGot));

    popup.ShowResult("11");  // not a prize: nothing granted, no icon
    EXPECT_FALSE(IconShown(popup, "icon-skin"));
    EXPECT_EQ(MainModel::totalCoin, 0);
}

// A spin is used up when the button is pressed, so closing in the middle of a turn neither returns
// it nor pays a prize.
TEST_F(PopupLuckySpinTest, ClosingWhileTurningLosesTheSpinAndStopsItsSound) {
    MainModel::spinQuatity = 1;
    PopupLuckySpin& popup = Show();
    popup.m_buttonSpin->Submit();
    Seconds(1);
    EXPECT_TRUE(SpinSoundPlaying());
    popup.CloseOnclick();
    // Seven seconds are longer than a full turn, so a turn still running behind the closed popup
    // would have paid out by now.
    Seconds(7);
    EXPECT_FALSE(SpinSoundPlaying());
    EXPECT_FALSE(popup.m_reward);
    EXPECT_EQ(MainModel::spinQuatity, 0);
    EXPECT_EQ(MainModel::totalCoin + MainModel::totalHeart, 0);

    // The next showing starts clean, with the wheel at 0 and the buttons usable, although the last
    // turn was cut off.
    Show();
    EXPECT_EQ(Angle(popup), 0);
    EXPECT_FALSE(popup.m_spining);
    EXPECT_TRUE(popup.m_buttonSpinAds->interactable());
    MainController::DoLuckySpin();  // the advert's spin turns the wheel without the stock
    EXPECT_TRUE(popup.m_spining);
}

// The home's countdown, resumed from the store file 30 s before its end.
class LuckySpinCountdownTest : public HomeTest {
protected:
    // The file store has to be in place before LoadUserInfo, so that the model starts from the
    // empty file and not from the store used before. The folder is cleared first in case an
    // earlier run left it behind.
    LuckySpinCountdownTest() {
        std::filesystem::remove_all(dir);
        Preferences::Use(KeyValueStore::Open(dir / "prefs.db"));
        MainModel::LoadUserInfo();
        WallClock::SetNow(kNow);
    }
    // The preferences go back to memory before the folder is deleted, so the store in use is not
    // the one whose file disappears.
    ~LuckySpinCountdownTest() override {
        WallClock::SetNow(std::nullopt);
        Preferences::Use(KeyValueStore::InMemory());
        std::filesystem::remove_all(dir);
    }
    static constexpr int64_t kNow = 1772452800;
    // The process id keeps test processes that run side by side out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bopli-spin-" + std::to_string(::getpid()));
};

TEST_F(LuckySpinCountdownTest, AGrantedSpinIsSavedAtOnce) {
    KeyValueStore& prefs = Preferences::Store();
    // The countdown lasts 43,200 s, twelve hours; a start that long ago less 30 s leaves
    // "00:00:30".
    prefs.SetString(GC::PLAYER_PREF_LUCKY_SPIN_START_TIME, std::to_string(kNow - 43200 + 30));
    prefs.Save();
    OpenHome(std::nullopt);
    EXPECT_EQ(home->m_textTimeLuckySpin->text, "00:00:30");
    EXPECT_TRUE(Shown(home->m_textTimeLuckySpin));
    // 29 s and then 2 s more put the grant on either side of the 30 s mark.
    Seconds(29);
    EXPECT_EQ(MainModel::spinQuatity, 0);
    Seconds(2);
    EXPECT_EQ(MainModel::spinQuatity, 1);
    EXPECT_FALSE(Shown(home->m_textTimeLuckySpin));

    // What a quit right now leaves on disk.
    const auto disk = KeyValueStore::Open(dir / "prefs.db");
    // A second store opened on the same file sees what was saved, not what the running game still
    // holds in memory. The countdown's keys must be gone as well, or a restart would find the old
    // countdown beside the granted spin.
    EXPECT_EQ(disk->GetInt(GC::PLAYER_PREF_SPIN_QUANTITY), 1);
    EXPECT_FALSE(disk->HasKey(GC::PLAYER_PREF_LUCKY_SPIN_START_TIME));
    EXPECT_FALSE(disk->HasKey(GC::PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME));
}

// A start later than now, as after the clock was set back, would give more than twelve hours. The
// countdown begins again at the full "12:00:00", and the stored start is replaced by the present
// moment.
TEST_F(LuckySpinCountdownTest, AStartInTheFutureRestartsTheCountdownNow) {
    Preferences::Store().SetString(GC::PLAYER_PREF_LUCKY_SPIN_START_TIME,
                                   std::to_string(kNow + 99999));
    OpenHome(std::nullopt);
    EXPECT_EQ(home->m_textTimeLuckySpin->text, "12:00:00");
    EXPECT_EQ(Preferences::Store().GetString(GC::PLAYER_PREF_LUCKY_SPIN_START_TIME),
              std::to_string(kNow));
}

// The skin is chosen without opening the home, and no test line saves, so the value on disk comes
// from SelectSkin itself.
TEST_F(LuckySpinCountdownTest, ASelectedSkinIsSavedAtOnce) {
    MainController::SelectSkin(3);
    const auto disk = KeyValueStore::Open(dir / "prefs.db");
    EXPECT_EQ(disk->GetInt(GC::PLAYER_PREF_CURRENT_SKIN), 3);
}

}  // namespace
}  // namespace bopli::test
