/*
 * Checks the daily reward popup from its stored state to what it shows and grants. A case writes
 * the last claim into the preferences with Store and sets the wall clock, then opens the popup
 * with Show, which derives from both what is on offer. Marks turns the tiles into a short string
 * to compare, and claims are read back from the model totals and the two preference keys. Store
 * and clock therefore have to be set before Show, and a case that shows the popup again closes it
 * first.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/home/PopupDailyReward.h"
#include "game/home/PopupsTestSupport.h"
#include "support/ScriptedAds.h"

namespace bopli::test {
namespace {

class PopupDailyRewardTest : public PopupsTest {
protected:
    PopupDailyReward& Show() { return Open<PopupDailyReward>(PopupType::DailyReward); }
    // Claims plainly: waits out the delay of the claim button, then taps it.
    void ClaimPlain(PopupDailyReward& popup) {
        // The extra 0.1 s carries the frames past the delay, so the check does not sit on the very
        // moment the button appears.
        Seconds(PopupDailyReward::kClaimDelaySeconds + 0.1f);
        ASSERT_TRUE(Shown(popup.m_buttonClaim));
        popup.m_buttonClaim->onClick.Raise();
    }
    // The count is the zero-based index of the last claimed day: 0 means that the first day is
    // claimed, not that nothing is. The time is stored as decimal text, in the clock's seconds.
    void Store(int count, int64_t time) {
        Preferences::Store().SetInt(PopupDailyReward::KEY_COUNT, count);
        Preferences::Store().SetString(PopupDailyReward::KEY_TIME, std::to_string(time));
    }
    // One character for each tile in day order: G for glow alone (on offer), v for check alone
    // (claimed earlier), X for both (claimed today), a dot for neither. "vG....." reads as the
    // first day claimed and the second waiting.
    static std::string Marks(const PopupDailyReward& popup) {
        std::string marks;
        for (GameObject* tile : popup.m_days) {
            const bool glow = tile->transform().Find("glow")->gameObject().activeSelf();
            const bool check = tile->transform().Find("check")->gameObject().activeSelf();
            marks += glow ? (check ? 'X' : 'G') : (check ? 'v' : '.');
        }
        return marks;
    }
};

TEST_F(PopupDailyRewardTest, FirstShowingOffersTheDoublingAtOnceAndTheClaimAfterThreeSeconds) {
    PopupDailyReward& popup = Show();
    EXPECT_EQ(Marks(popup), "G......");
    EXPECT_TRUE(Shown(popup.m_buttonClaimX2));
    EXPECT_FALSE(Shown(popup.m_buttonClaimSkin));
    EXPECT_FALSE(Shown(popup.m_buttonClaim));
    Seconds(2.8f);
    EXPECT_FALSE(Shown(popup.m_buttonClaim));
    // ClaimPlain waits the full delay again on top of the 2.8 s, so this case pins the button's
    // earliest moment, not its exact one.
    ClaimPlain(popup);
    EXPECT_EQ(MainModel::totalCoin, 1000);
    EXPECT_EQ(Preferences::Store().GetInt(PopupDailyReward::KEY_COUNT), 0);
    EXPECT_EQ(Preferences::Store().GetString(PopupDailyReward::KEY_TIME), std::to_string(kNoon));
    EXPECT_EQ(Marks(popup), "X......");  // same day: claimed, nothing more offered
    EXPECT_FALSE(Shown(popup.m_buttonClaimX2));
    EXPECT_FALSE(Shown(popup.m_buttonClaim));
    EXPECT_FALSE(popup.HasReward());
}

TEST_F(PopupDailyRewardTest, TheTickOfAClaimedDayLeavesItsNameAndAmountInView) {
    Store(6, kNoon);  // every day claimed, today too: every tile ticked
    PopupDailyReward& popup = Show();
    Seconds(0.5f);  // opened
    ASSERT_EQ(Marks(popup), "vvvvvvX");
    // Walks down one child name at a time and does not check for null, so each name in the path
    // must exist under the tile.
    auto rectOf = [](GameObject* tile, std::initializer_list<const char*> path) {
        Transform* node = &tile->transform();
        for (const char* name : path)
            node = node->Find(name);
        return ui::RectTransform::Of(node->gameObject()).screenRect();
    };
    // The comparisons are strict, so rectangles that merely touch do not overlap: with a from 0 to
    // 10 and b from 10 to 20, b.x < a.x + a.width is 10 < 10, which is false.
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    for (GameObject* tile : popup.m_days) {
        SCOPED_TRACE(tile->name());
        const Rect tick = rectOf(tile, {"check"});
        EXPECT_FALSE(overlap(tick, rectOf(tile, {"card", "day"})));
        EXPECT_FALSE(overlap(tick, rectOf(tile, {"card", "amount"})));
        const Rect card = rectOf(tile, {"card"});
        EXPECT_GE(tick.x, card.x);
        EXPECT_LE(tick.x + tick.width, card.x + card.width) << "on the tile";
    }
}

TEST_F(PopupDailyRewardTest, TheAdvertDoublesTheDayOnlyWhileShown) {
    Show();
    MainController::ClaimX2DailyReward();
    EXPECT_EQ(MainModel::totalCoin, 2000);
    Close(PopupType::DailyReward);
    // A day later the second reward would be due, so the hidden popup is the one reason the count
    // stays 0 instead of becoming 1.
    WallClock::SetNow(kNoon + kDay);
    MainController::ClaimX2DailyReward();  // hidden: no listener
    EXPECT_EQ(Preferences::Store().GetInt(PopupDailyReward::KEY_COUNT), 0);
}

TEST_F(PopupDailyRewardTest, EachLaterDayOffersTheNextInTheTable) {
    struct Case {
        int count;          // stored last claimed day
        int64_t claimedAt;  // stored moment of that claim
        int64_t now;
        std::string marks;
        bool x2, skin;
    };
    // Puts two claims 120 seconds apart on either side of midnight. The next day is offered all
    // the same, so days are told apart by the calendar and not by 24 hours passed.
    const int64_t midnight = kNoon + 12 * 3600;
    const Case cases[] = {
        {0, kNoon, kNoon + 3600, "X......", false, false},          // same day
        {0, kNoon, kNoon + kDay, "vG.....", false, true},           // next day: skin 2
        {2, kNoon, kNoon + 3 * kDay, "vvvG...", true, false},       // three days away: no skipping
        {0, midnight - 60, midnight + 60, "vG.....", false, true},  // 23:59, then 00:01
        {5, kNoon, kNoon + kDay, "vvvvvvG", true, false},
        {6, kNoon, kNoon + kDay, "vvvvvvv", false, false},  // after the seventh
        {6, kNoon, kNoon + 40 * kDay, "vvvvvvv", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marks + " at count " + std::to_string(c.count));
        Store(c.count, c.claimedAt);
        WallClock::SetNow(c.now);
        PopupDailyReward& popup = Show();
        EXPECT_EQ(Marks(popup), c.marks);
        EXPECT_EQ(Shown(popup.m_buttonClaimX2), c.x2);
        EXPECT_EQ(Shown(popup.m_buttonClaimSkin), c.skin);
        Seconds(PopupDailyReward::kClaimDelaySeconds + 0.1f);
        // Expecting c.x2 here is deliberate: the plain claim accompanies the doubling, and on a
        // skin day it stays hidden even after the delay.
        EXPECT_EQ(Shown(popup.m_buttonClaim), c.x2);
        Close(PopupType::DailyReward);
    }
}

TEST_F(PopupDailyRewardTest, SkinAndSeventhDaysGrantTheirRewards) {
    Store(0, kNoon - kDay);
    PopupDailyReward& popup = Show();
    popup.m_buttonClaimSkin->onClick.Raise();
    EXPECT_TRUE(MainModel::HasSkin(2));
    Close(PopupType::DailyReward);

    Store(5, kNoon - kDay);
    Show();
    MainController::ClaimX2DailyReward();
    EXPECT_EQ(MainModel::totalHeart, 20);
    EXPECT_EQ(MainModel::totalCoin, 20000);
    EXPECT_EQ(Preferences::Store().GetInt(PopupDailyReward::KEY_COUNT), 6);
}

TEST_F(PopupDailyRewardTest, BadStoredValuesReadAsTheNearestSoundOnes) {
    Store(42, kNoon - kDay);  // past the table: the seventh day was the last
    EXPECT_EQ(Marks(Show()), "vvvvvvv");
    Close(PopupType::DailyReward);
    // Written straight to the preferences because Store takes a number for the time and could not
    // leave text that does not parse.
    Preferences::Store().SetInt(PopupDailyReward::KEY_COUNT, -9);
    Preferences::Store().SetString(PopupDailyReward::KEY_TIME, "soon");
    PopupDailyReward& popup = Show();  // nothing claimed yet
    EXPECT_EQ(Marks(popup), "G......");
    EXPECT_TRUE(popup.HasReward());
}

TEST_F(PopupDailyRewardTest, TheHomeCheckOpensThePopupOnlyWhenARewardIsDue) {
    // A claim one minute old belongs to the same day, so nothing is due until the clock moves on
    // by a day.
    Store(0, kNoon - 60);
    MainController::CheckAndShowDailyReward();
    Frames(2);
    EXPECT_FALSE(Shown(manager->m_dailyReward));
    WallClock::SetNow(kNoon + kDay);
    MainController::CheckAndShowDailyReward();
    Frames(2);
    EXPECT_TRUE(Shown(manager->m_dailyReward));
}

}  // namespace
}  // namespace bopli::test
