/*
 * Drives the rating popup and the skin-unlock popup through their click handlers, letting game
 * time run between steps because both react with a delay. The rating fixture replaces the
 * platform's URL opener with a recorder, so a test can compare the addresses that would have been
 * opened. The skin fixture reloads the home for a given map level before it opens the popup. A
 * separate test checks which store addresses the platform passes to the opener.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "game/core/Settings.h"
#include "game/home/PopupRateUs.h"
#include "game/home/PopupUnlockSkin.h"
#include "game/home/PopupsTestSupport.h"
#include "support/ScriptedAds.h"

namespace bopli::test {
namespace {

class PopupRateUsTest : public PopupsTest {
protected:
    PopupRateUsTest() {
        // Returning true reports a successful opening. The recorder writes to `opened`, which
        // already exists here because members are constructed before the constructor body runs.
        platform.SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    PopupRateUs& Show() { return Open<PopupRateUs>(PopupType::RateUs); }
    bool IsOpen() const { return Shown(manager->m_rateUs); }
    // Gives one letter per star in list order, judged by the red channel alone: above 0.5 is 'w',
    // otherwise 'b'. Three stars chosen out of five read "wwwbb".
    std::string Colours(const PopupRateUs& popup) const {
        std::string colours;
        for (const ui::Image* star : popup.m_stars)
            colours += star->color.r > 0.5f ? 'w' : 'b';
        return colours;
    }

    Platform& platform = engine.System<Platform>();
    std::vector<std::string> opened;
};

TEST_F(PopupRateUsTest, LowRatingsCloseAndHighOnesTurnToTheStorePage) {
    struct Case {
        int star;  // index: 0 is one star
        const char* colours;
        bool storePage;
    };
    // Index 2 and index 3 lie on either side of the boundary: three stars close the popup, four
    // lead to the store page.
    for (const Case& c :
         {Case{2, "wwwbb", false}, Case{3, "wwwwb", true}, Case{4, "wwwww", true}}) {
        SCOPED_TRACE(c.star + 1);
        PopupRateUs& popup = Show();
        EXPECT_EQ(Colours(popup), "bbbbb");
        popup.StarOnclick(c.star);
        EXPECT_EQ(Colours(popup), c.colours);
        // The times add up from the tap: at 0.4 s the first page still shows, by 0.6 s a high
        // rating has its second page, and by 1.0 s a low rating has closed the popup.
        Seconds(0.4f);
        EXPECT_TRUE(Shown(popup.m_content1));
        Seconds(0.2f);
        EXPECT_EQ(Shown(popup.m_content2), c.storePage);
        Seconds(0.4f);
        EXPECT_EQ(IsOpen(), c.storePage);
        // A popup left on the store page is closed here, so the next case opens it anew and finds
        // its stars reset to "bbbbb".
        if (IsOpen())
            Close(PopupType::RateUs);
    }
    // Choosing stars opens no address by itself; that takes the OK button.
    EXPECT_TRUE(opened.empty());
}

TEST_F(PopupRateUsTest, TheLastStarTappedWins) {
    PopupRateUs& popup = Show();
    popup.StarOnclick(4);
    Seconds(0.3f);
    popup.StarOnclick(1);
    EXPECT_EQ(Colours(popup), "wwbbb");
    Seconds(0.3f);  // the five-star step would have run by now
    EXPECT_TRUE(Shown(popup.m_content1));
    // This is 0.9 s after the second tap, long enough for the two-star rating to close the popup.
    Seconds(0.6f);
    EXPECT_FALSE(IsOpen());
}

TEST_F(PopupRateUsTest, TheStorePageOpensThePageOfThePlatform) {
    const std::pair<PlatformId, std::vector<std::string>> cases[] = {
        {PlatformId::Desktop, {Settings::Current().storePageAddress}},
        {PlatformId::Android, {"market://details?id=" + platform.applicationIdentifier()}},
        {PlatformId::iOS, {}},
    };
    for (const auto& [id, expected] : cases) {
        platform.SetPlatform(id);
        // The recorder is shared by the three cases, so each one has to start with an empty list.
        opened.clear();
        PopupRateUs& popup = Show();
        popup.StarOnclick(3);
        Seconds(0.6f);
        popup.OkOnclick();
        Seconds(0.4f);
        // On iOS the expected list is empty: no address reaches the opener, yet the popup closes
        // as on the other platforms.
        EXPECT_EQ(opened, expected);
        EXPECT_FALSE(IsOpen());
    }
}

TEST(PlatformTest, TheStoreSchemeOpensOnlyOnAndroidWithAPackageName) {
    Engine engine;
    Platform& platform = engine.System<Platform>();
    std::vector<std::string> opened;
    platform.SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_FALSE(platform.OpenURL("market://details?id=com.bopli.game"));  // the desktop
    platform.SetPlatform(PlatformId::Android);
    EXPECT_TRUE(platform.OpenURL("market://details?id=com.bopli.game"));
    EXPECT_FALSE(platform.OpenURL("market://details?id=com.bopli.game&x=1"));
    EXPECT_FALSE(platform.OpenURL("market://details?id="));
    EXPECT_FALSE(platform.OpenURL("market://search?q=bopli"));
    // Refused addresses must not reach the opener either, so the single accepted one is the whole
    // list.
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.bopli.game"});
}

class PopupUnlockSkinTest : public PopupsTest {
protected:
    // Builds the home's popups again, as a new visit of the home does, after a level that held
    // a trapped ball.
    PopupUnlockSkin& Visit(int mapLevel) {
        // The stored number is one below the map level, so Visit(6) stores 5. It is written before
        // the scene loads, so the new home starts from it.
        Preferences::Store().SetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, mapLevel - 1);
        engine.scenes().LoadScene("Main");
        Frames(2);
        MainModel::levelResult = LevelResult{.isComplete = true, .trappedBall = true};
        return Open<PopupUnlockSkin>(PopupType::UnlockSkin);
    }
};

TEST_F(PopupUnlockSkinTest, OffersTheLevelsRescueSkinForAnAdvertAndClosesAtOnce) {
    InstallScriptedAds(engine);
    PopupUnlockSkin& popup = Visit(6);  // right after the level at order position 5
    EXPECT_EQ(popup.m_skinId, 5);
    EXPECT_EQ(popup.m_skin->skeleton().skinName(), "5");
    popup.GetFreeOnclick();
    Seconds(0.4f);
    EXPECT_FALSE(Shown(manager->m_unlockSkin));
    Frames(2);
    EXPECT_TRUE(MainModel::HasSkin(5));
}

TEST_F(PopupUnlockSkinTest, WithoutARescueSkinTheButtonDoesNothing) {
    PopupUnlockSkin& popup = Visit(3);
    // An id of -1 means that there is no skin to offer.
    EXPECT_EQ(popup.m_skinId, -1);
    popup.GetFreeOnclick();
    Seconds(0.4f);
    EXPECT_TRUE(Shown(manager->m_unlockSkin));
}

}  // namespace
}  // namespace bopli::test
