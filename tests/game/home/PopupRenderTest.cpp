// Every popup of the home drawn through the software backend in landscape and portrait and
// written to build/popup-*.png to be looked at.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/NullRenderBackend.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MainController.h"
#include "game/home/PopupLuckySpin.h"
#include "game/home/PopupTreasure.h"
#include "tests/game/home/HomeTestSupport.h"
#include "tests/game/store/StoreTestSupport.h"
#include "tests/support/EngineRun.h"

namespace bopli::test {
namespace {

class PopupRenderTest : public HomeTest {
protected:
    // Draws the current home at the given size and saves it as a PNG. The callback writes to a
    // local variable, so the second frame has to deliver the screenshot before this method
    // returns.
    void Shoot(const std::string& name, Vector2 size) {
        auto& render = engine.System<RenderSystem>();
        render.SetBackend(std::make_unique<RasterRenderBackend>(static_cast<int>(size.x),
                                                                static_cast<int>(size.y)));
        Frames(1);  // laid out for this screen
        bool saved = false;
        render.RequestScreenshot(BOPLI_BINARY_DIR "/" + name, [&saved](bool ok) { saved = ok; });
        Frames(1);
        EXPECT_TRUE(saved) << name;
    }
    // A type without a case of its own falls through to the unlock-skin popup, so a shot of
    // another type needs a case here first.
    GameObject* PopupOf(PopupType type) const {
        switch (type) {
            case PopupType::DailyReward:
                return popups->m_dailyReward;
            case PopupType::LuckySpin:
                return popups->m_luckySpin;
            case PopupType::Treasure:
                return popups->m_treasure;
            case PopupType::Shop:
                return popups->m_shop;
            case PopupType::RateUs:
                return popups->m_rateUs;
            case PopupType::LeaderBoard:
                return popups->m_leaderBoard;
            default:
                return popups->m_unlockSkin;
        }
    }
};

TEST_F(PopupRenderTest, EveryPopupInBothOrientations) {
    struct Shot {
        const char* name;
        PopupType type;
        std::function<void(GameObject&)> act;  // once shown
    };
    // Opens three chests, as many as the keys each shot starts with.
    auto openChests = [](GameObject& popup) {
        auto& treasure = *popup.GetComponent<PopupTreasure>();
        for (int i : {0, 4, 8})
            treasure.ItemOnclick(*treasure.m_objectItems[i]);
    };
    // Shows the prize directly, without turning the wheel first.
    auto win = [](GameObject& popup) { popup.GetComponent<PopupLuckySpin>()->ShowResult("6"); };
    auto claim = [](GameObject&) { MainController::ClaimX2DailyReward(); };
    // Without a leaderboard client the popup says the server is out of reach.
    const Shot shots[] = {{"daily-reward", PopupType::DailyReward, nullptr},
                          {"daily-reward-claimed", PopupType::DailyReward, claim},
                          {"leaderboard-offline", PopupType::LeaderBoard, nullptr},
                          {"lucky-spin", PopupType::LuckySpin, nullptr},
                          {"lucky-spin-result", PopupType::LuckySpin, win},
                          {"treasure", PopupType::Treasure, nullptr},
                          {"treasure-opened", PopupType::Treasure, openChests},
                          {"shop", PopupType::Shop, nullptr},
                          {"rate-us", PopupType::RateUs, nullptr},
                          {"unlock-skin", PopupType::UnlockSkin, nullptr}};
    const std::pair<const char*, Vector2> screens[] = {{"landscape", {1280, 720}},
                                                       {"portrait", {720, 1280}}};
    // Ten shots on two screens give twenty images. The home is rebuilt for each one, so that a
    // claimed reward or an opened chest does not carry over into the next.
    for (const Shot& shot : shots) {
        for (const auto& [orientation, size] : screens) {
            // The home is opened and its animations run on the null backend; the software backend
            // is installed only for the frames that Shoot needs. This also replaces the raster
            // backend left by the previous image.
            engine.System<RenderSystem>().SetBackend(std::make_unique<NullRenderBackend>());
            MainModel::storeConfig = ReadShippedStore();
            MainModel::totalCoin = 2400;
            MainModel::keyQuantity = 3;
            MainModel::spinQuatity = 1;
            // The level is stored before the home opens, so the home is built with it. A stored 5
            // means map level 6.
            Preferences::Store().SetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, 5);  // rescue skin
            OpenHome(std::nullopt);
            if (shot.type == PopupType::UnlockSkin)  // after a rescue
                MainModel::levelResult = LevelResult{.isComplete = true, .trappedBall = true};
            // The popup opens only after the level result is in place, since the skin offer
            // depends on a trapped ball.
            MainController::OpenPopup(shot.type);
            // Sixty frames let the opening finish before the act or the picture. The act gets
            // another sixty for its own animation.
            RunPaced(engine, 60);
            if (shot.act) {
                shot.act(*PopupOf(shot.type));
                RunPaced(engine, 60);
            }
            // The name combines shot and orientation, as in popup-rate-us-portrait.png, so no
            // image overwrites another.
            const std::string file = fmt::format("popup-{}-{}.png", shot.name, orientation);
            Shoot(file, size);
            // The box sits inside the screen.
            GameObject* panel = Find(*PopupOf(shot.type), {"panel"});
            ASSERT_NE(panel, nullptr);
            // Measured after Shoot, because the layout for this screen size is made by the first
            // frame there. Measured earlier, the rectangle would belong to the previous backend's
            // size.
            const Rect r = ui::RectTransform::Of(*panel).screenRect();
            EXPECT_GE(r.x, 0) << file;
            EXPECT_GE(r.y, 0) << file;
            EXPECT_LE(r.x + r.width, size.x) << file;
            EXPECT_LE(r.y + r.height, size.y) << file;
        }
    }
}

}  // namespace
}  // namespace bopli::test
