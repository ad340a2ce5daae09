// The store popup on every tab and the skin changer, drawn through the software backend in
// landscape and portrait: build/store-TAB-ORIENTATION.png, to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameExtension.h"
#include "game/home/HomeScene.h"
#include "game/home/MainScene.h"
#include "game/store/BallUi.h"
#include "game/store/ChangeSkinUI.h"
#include "game/store/StoreUiBuilder.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/game/store/StoreTestSupport.h"

namespace bopli::test {
namespace {

struct Screen {
    const char* name;
    int width, height;
};

class StoreRenderTest : public StoreTest, public ::testing::WithParamInterface<Screen> {
protected:
    void Draw(const std::string& file) {
        auto& render = engine.System<RenderSystem>();
        raster = &render.SetBackend(
            std::make_unique<RasterRenderBackend>(GetParam().width, GetParam().height));
        Frames(1);  // laid out for this screen
        render.Render();
        ASSERT_TRUE(raster->SaveScreenshot(BOPLI_BINARY_DIR "/" + file));
    }

    RasterRenderBackend* raster = nullptr;
};

TEST_P(StoreRenderTest, EveryTabOfTheStore) {
    MainModel::storeConfig = test::ReadShippedStore();
    MainModel::totalCoin = 4750;
    MainModel::unlockSkins = {24, 6, 3};
    MainModel::SaveMapLevel(8);
    OpenStore();
    Seconds(0.3f);  // the panel has scaled open
    const char* tabs[] = {"coins", "premium", "coin-skins", "rescue"};
    for (int tab = 0; tab < PopupStore::kTabCount; ++tab) {
        SelectTab(static_cast<PopupStore::Tab>(tab));
        Frames(8);  // the coin tab makes one item a frame; six fill its first page
        Draw(std::string("store-") + tabs[tab] + "-" + GetParam().name + ".png");
        // The panel lies within the screen: its corners are the panel's colour, not the backdrop.
        const Rect panel = ui::RectTransform::Of(*store->m_panel).screenRect();
        EXPECT_GE(panel.x, 0);
        EXPECT_LE(panel.x + panel.width, GetParam().width);
        EXPECT_GE(panel.y, 0);
        EXPECT_LE(panel.y + panel.height, GetParam().height);
    }
}

TEST_P(StoreRenderTest, SkinChangerUnderThePreviewBall) {
    MainModel::storeConfig = test::ReadShippedStore();
    MainModel::unlockSkins = {24, 6};
    UiBuilder b(engine.activeScene());
    GameObject& canvas = engine.activeScene().FindObjectOfType<ui::Canvas>()->gameObject();
    // The home ball as the result screen shows it: it wears the skin the changer previews.
    SkeletonAnimation& skeleton =
        *StoreUiBuilder::BuildMenuBall(b, canvas, UiAnchors::kCentre, {0, 80}, {360, 300}).m_ball;
    const auto preview = MainController::trySkinUIEvent.Add(
        [&skeleton](int skin) { GameExtension::SetSkin(skeleton, std::to_string(skin)); });
    ChangeSkinUI& changer =
        StoreUiBuilder::BuildChangeSkinUI(b, canvas, UiAnchors::kBottom, {0, 60});
    changer.LeftOnclick();  // the last skin not owned: a rescue skin
    Draw(std::string("store-changer-rescue-") + GetParam().name + ".png");
    changer.RightOnclick();  // the worn skin: no button
    changer.RightOnclick();  // an owned coin skin: wear it
    Draw(std::string("store-changer-owned-") + GetParam().name + ".png");
    EXPECT_EQ(skeleton.skinName(), "6");
    MainController::trySkinUIEvent.Remove(preview);
}

// The result screen after a failed level, where the skin changer shows, in the real home scene.
class ResultScreenRenderTest : public HudTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(ResultScreenRenderTest, SkinChangerOnTheFailedLevelScreen) {
    MainModel::LoadConfig(test::ReadShippedStore());
    MainModel::levelResult = LevelResult{};
    MainModel::levelResult->mapLevel = 3;
    auto& render = engine.System<RenderSystem>();
    auto& raster = render.SetBackend(
        std::make_unique<RasterRenderBackend>(GetParam().width, GetParam().height));
    engine.scenes().Register("Main", BuildHomeScene);
    engine.scenes().LoadScene("Main");
    Seconds(4);  // the fail sound, then the music and the changer
    auto* changer = engine.activeScene().FindObjectOfType<ChangeSkinUI>();
    ASSERT_NE(changer, nullptr);
    ASSERT_TRUE(changer->gameObject().activeInHierarchy());
    changer->LeftOnclick();
    Frames(1);
    render.Render();
    EXPECT_TRUE(raster.SaveScreenshot(BOPLI_BINARY_DIR "/store-changer-result-" +
                                      std::string(GetParam().name) + ".png"));
    // The changer lies on the screen and clear of the failure card.
    const Rect box = ui::RectTransform::Of(changer->gameObject()).screenRect();
    const Rect card =
        ui::RectTransform::Of(*engine.activeScene().FindObjectOfType<MainScene>()->m_objFail)
            .screenRect();
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.width, GetParam().width);
    EXPECT_LE(box.y + box.height, card.y);
}

INSTANTIATE_TEST_SUITE_P(Orientations, ResultScreenRenderTest,
                         ::testing::Values(Screen{"landscape", 1280, 720},
                                           Screen{"portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Orientations, StoreRenderTest,
                         ::testing::Values(Screen{"landscape", 1280, 720},
                                           Screen{"portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bopli::test
