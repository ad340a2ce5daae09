/*
 * Checks how a level's HUD answers the game's events by loading the level in a running engine and
 * reading its widgets back. The usual path is to set MainModel's shared state, call LoadLevel,
 * raise an event through GameController or MainController, let Frames or Seconds pass, then look
 * at hud. State that the level takes up while loading has to be set before LoadLevel, and tweened
 * values need time before they can be compared. The events are static and outlive a test, so
 * handlers added here are removed by token. Derived fixtures repeat such steps over key counts,
 * connection states and screen sizes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "game/core/Analytics.h"
#include "game/core/GameController.h"
#include "game/core/MainController.h"
#include "game/gameplay/InputController.h"
#include "game/gameplay/PanelBoostItems.h"
#include "game/gameplay/PanelRivive.h"
#include "game/objects/ObjectKey.h"
#include "game/ui/HudIcons.h"
#include "support/ScriptedAds.h"
#include "tests/game/gameplay/HudTestSupport.h"
#include "tests/support/EngineRun.h"

namespace bopli {
namespace {

using test::HudTest;

class GamePlaySceneTest : public HudTest {
protected:
    // The hub's first reports of a level with `points` to collect.
    void StartLevelOf(int points) {
        // The event carries the points still to collect, not those collected: raised with the full
        // total of 3, it makes the label read 0/3. The model gets the same total first so that a
        // later UpdatePoint(1) counts on from it and gives 1/3.
        MainModel::remainPoint = points;
        GameController::initUIEvent.Raise(points);
        GameController::updatePointEvent.Raise(points);
    }
    float slider() const { return hud->m_sliderPoint->value(); }
    const std::string& pointText() const { return hud->m_textPoint->text; }
};

TEST_F(GamePlaySceneTest, StartingTheLevelRunsTheHubsInitAndShowsFullHealth) {
    // Any value below the maximum will do; the full health read further down then has to come from
    // the load.
    MainModel::health = 10;
    // Cleared so that the widget reads below go through the pointer LoadLevel sets and not one
    // left from earlier.
    hud = nullptr;
    LoadLevel();
    EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH);  // InitGameInfo ran
    EXPECT_FLOAT_EQ(hud->m_healthProgress->fillAmount, 1);
    EXPECT_FALSE(Shown(hud->m_panelPause));
    EXPECT_FALSE(Shown(hud->m_panelRivive));
    EXPECT_FALSE(Shown(hud->m_maskObject));
}

TEST_F(GamePlaySceneTest, StartedOutsideTheBootItDoesNothingAndTheLoadingSceneOpens) {
    // Must be set before the scene loads, since this flag is what tells the level that the boot
    // has not run.
    MainModel::configLoaded = false;
    MainModel::health = 10;
    // Other objects may already be subscribed, so the test compares with this count instead of
    // expecting zero.
    const std::size_t handlers = GameController::initUIEvent.Count();
    engine.scenes().LoadScene("Level");
    // One frame brings the level in, and the unchanged handler count shows that the HUD stopped
    // before subscribing. The loading scene is built by the end of the next frame.
    Frames(1);
    EXPECT_EQ(GameController::initUIEvent.Count(), handlers);
    Frames(1);
    EXPECT_EQ(loadingBuilds, 1);
    EXPECT_EQ(MainModel::health, 10);  // GameController::Init did not run
}

TEST_F(GamePlaySceneTest, LeavingTheLevelRemovesEveryHandler) {
    // Both arrays list the seven events in the same order, because they are compared index by
    // index. A single sum would let a handler left on one event hide behind one missing from
    // another.
    const std::size_t before[] = {
        GameController::initUIEvent.Count(),      GameController::updatePointEvent.Count(),
        GameController::levelLoadedEvent.Count(), GameController::activeBoostItemEvent.Count(),
        MainController::updateHeartEvent.Count(), MainController::noVideoRewardEvent.Count(),
        MainController::changeSkinEvent.Count()};
    LoadLevel();
    // Without this check the test would also pass if the level had subscribed to nothing at all.
    EXPECT_GT(GameController::initUIEvent.Count(), before[0]);
    engine.scenes().LoadScene("Main");
    Frames(1);
    const std::size_t after[] = {
        GameController::initUIEvent.Count(),      GameController::updatePointEvent.Count(),
        GameController::levelLoadedEvent.Count(), GameController::activeBoostItemEvent.Count(),
        MainController::updateHeartEvent.Count(), MainController::noVideoRewardEvent.Count(),
        MainController::changeSkinEvent.Count()};
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
}

// The label changes at once while the bar needs time: 0.25 s after the point it is still on its
// way, and by 0.55 s it rests at 1/3.
TEST_F(GamePlaySceneTest, StarCounterCountsUpAndTheBarTweensToTheShareCollected) {
    LoadLevel();
    StartLevelOf(3);
    EXPECT_EQ(pointText(), "0/3");
    EXPECT_FLOAT_EQ(slider(), 0);
    GameController::UpdatePoint(1);
    EXPECT_EQ(pointText(), "1/3");
    Seconds(0.25f);
    EXPECT_GT(slider(), 0.05f);
    EXPECT_LT(slider(), 1.0f / 3);
    Seconds(0.3f);
    EXPECT_NEAR(slider(), 1.0f / 3, 1e-4f);
}

// The two points arrive with no frame between them, so the second has to redirect a tween that has
// barely begun. The bar must end at 2/5 = 0.4 and not stop at the first target of 0.2.
TEST_F(GamePlaySceneTest, FiveStarsTwoCollected) {
    LoadLevel();
    StartLevelOf(5);
    EXPECT_EQ(pointText(), "0/5");
    GameController::UpdatePoint(1);
    GameController::UpdatePoint(1);
    Seconds(0.6f);
    EXPECT_EQ(pointText(), "2/5");
    EXPECT_NEAR(slider(), 0.4f, 1e-4f);
}

// In boss mode the label and the bar show what is left, not what has been collected. Taking 10
// from 100 therefore gives 90/100 and a bar at 0.9, where a star level would show 10/100 and 0.1.
TEST_F(GamePlaySceneTest, ABossLevelShowsTheBossesPointsLeftAndItsPortrait) {
    LoadLevel();
    StartLevelOf(100);
    GameController::UpdateTarget(TargetType::Star);
    auto portrait = HudIcons::Get(HudIcon::Heart);
    // The second argument says whether boosts are on offer, and it is what opens the boost panel
    // checked below.
    GameController::ActiveBoss(portrait.get(), true);
    EXPECT_TRUE(hud->bossLevel());
    EXPECT_EQ(pointText(), "100/100");
    // Fatal on purpose, since the next line dereferences the sprite.
    ASSERT_TRUE(hud->m_starTarget->sprite);
    EXPECT_EQ(hud->m_starTarget->sprite->image, portrait->image);
    // The icon takes the portrait's own size, so a portrait of other proportions is not stretched
    // into the star's box.
    EXPECT_EQ(hud->m_starTarget->rectTransform().sizeDelta,
              (Vector2{portrait->rect.width, portrait->rect.height}));
    EXPECT_TRUE(Shown(hud->m_starTarget));
    EXPECT_FALSE(Shown(hud->m_ballTarget));
    EXPECT_TRUE(Shown(hud->m_panelBoostItems));
    // The bar stood at 0 for an untouched level of 100 and has to climb to 1, because the switch
    // to boss mode turns its meaning round.
    Seconds(0.6f);
    EXPECT_NEAR(slider(), 1, 1e-4f);

    GameController::UpdatePoint(10);
    EXPECT_EQ(pointText(), "90/100");
    Seconds(0.6f);
    EXPECT_NEAR(slider(), 0.9f, 1e-4f);

    // A later target switches the display back.
    GameController::UpdateTarget(TargetType::Ball);
    // UpdateTarget has to clear boss mode as well as swap the icons; otherwise the counter would
    // go on showing points left.
    EXPECT_FALSE(hud->bossLevel());
    EXPECT_TRUE(Shown(hud->m_ballTarget));
    EXPECT_FALSE(Shown(hud->m_starTarget));
}

TEST_F(GamePlaySceneTest, ABossWithoutBoostsLeavesTheBoostPanelHidden) {
    LoadLevel();
    StartLevelOf(100);
    // With false the panel stays shut even though a boss has appeared. The portrait is null here,
    // so this call also covers a boss that brings no picture.
    GameController::ActiveBoss(nullptr, false);
    EXPECT_FALSE(Shown(hud->m_panelBoostItems));
}

TEST_F(GamePlaySceneTest, TheTargetIconIsThePointTarget) {
    LoadLevel();
    GameController::UpdateTarget(TargetType::Ball);
    EXPECT_TRUE(Shown(hud->m_ballTarget));
    EXPECT_FALSE(Shown(hud->m_starTarget));
    // pointTarget is a static of GamePlayScene, so level objects can reach it without holding the
    // HUD.
    ASSERT_TRUE(GamePlayScene::pointTarget);
    // A world object kept under the icon, for level objects to fly to.
    Frames(1);
    const Vector2 icon = ScreenCentre(hud->m_ballTarget->gameObject());
    const Vector2 world = GamePlayScene::pointTarget->transform().position().xy();
    // The icon lives in screen space and the target in the world, so the target is projected
    // through the camera before the two are compared. Half a unit of tolerance absorbs rounding on
    // the way there and back.
    const Vector2 onScreen = Camera2D::main()->WorldToScreenPoint(world);
    EXPECT_NEAR(onScreen.x, icon.x, 0.5f);
    EXPECT_NEAR(onScreen.y, icon.y, 0.5f);
}

TEST_F(GamePlaySceneTest, HealthBarAndHeartsFollowTheHubs) {
    LoadLevel();
    // The argument is a change, not a new value: full health less 40 leaves a fill of 0.6, which
    // puts the maximum at 100.
    GameController::UpdateHealth(-40);
    EXPECT_FLOAT_EQ(hud->m_healthProgress->fillAmount, 0.6f);
    MainModel::totalHeart = 2;
    // This too is a change, added to the 2 hearts already held, so the label reads 5.
    MainController::UpdateHeart(3);
    EXPECT_EQ(hud->m_textHeart->text, "5");
}

// Picking up a key plays the effect first and updates the icon when it ends, within the second
// waited here. Using a key skips the effect and updates the icon immediately. The count is visible
// from two keys on, since the icon alone already says one.
TEST_F(GamePlaySceneTest, DoorKeysShowAfterTheirEffectAndTheCountFromTwo) {
    LoadLevel();
    StartLevelOf(3);
    EXPECT_FALSE(Shown(hud->m_keyTarget));
    EXPECT_FALSE(Shown(hud->m_textKey));

    GameController::PickupKey("red");
    EXPECT_TRUE(Shown(hud->m_effectKey));
    EXPECT_FALSE(Shown(hud->m_keyTarget));  // not before the effect has played
    Seconds(1);
    EXPECT_FALSE(Shown(hud->m_effectKey));
    EXPECT_TRUE(Shown(hud->m_keyTarget));
    EXPECT_FALSE(Shown(hud->m_textKey));

    GameController::PickupKey("blue");
    Seconds(1);
    EXPECT_TRUE(Shown(hud->m_textKey));
    EXPECT_EQ(hud->m_textKey->text, "X2");

    GameController::RemoveKey("red");
    EXPECT_FALSE(Shown(hud->m_effectKey));  // no effect for a key used
    EXPECT_TRUE(Shown(hud->m_keyTarget));
    EXPECT_FALSE(Shown(hud->m_textKey));
    // The label is rewritten even while hidden, so it holds no stale X2 when it is next shown.
    EXPECT_EQ(hud->m_textKey->text, "X1");

    GameController::RemoveKey("blue");
    EXPECT_FALSE(Shown(hud->m_keyTarget));
}

// The key icon is still hidden here because no key has been picked up, yet the world point must
// already lie under it, ready for the first key to fly to.
TEST_F(GamePlaySceneTest, DoorKeysFlyFromAWorldPointUnderTheKeyIcon) {
    LoadLevel();
    Frames(1);
    ASSERT_TRUE(GamePlayScene::keyTarget);
    const Vector2 world = GamePlayScene::keyTarget->transform().position().xy();
    const Vector2 onScreen = Camera2D::main()->WorldToScreenPoint(world);
    const Vector2 icon = ScreenCentre(*hud->m_keyTarget);
    EXPECT_NEAR(onScreen.x, icon.x, 0.5f);
    EXPECT_NEAR(onScreen.y, icon.y, 0.5f);
}

class TreasureKeyTest : public GamePlaySceneTest, public ::testing::WithParamInterface<int> {
protected:
    // Slots are told apart by sprite identity: m_spriteKeys[0] is the filled picture and
    // m_spriteKeys[1] the empty one. The result follows the child order under "keys", so index 0
    // is the first slot to fill.
    std::vector<bool> Filled() const {
        std::vector<bool> filled;
        for (Transform* slot : hud->m_objectTreasureKeys->transform().Find("keys")->children())
            filled.push_back(slot->gameObject().GetComponent<ui::Image>()->sprite ==
                             hud->m_spriteKeys[0]);
        return filled;
    }
    GameObject& Effect() const {
        return hud->m_objectTreasureKeys->transform().Find("effect")->gameObject();
    }
};

// The keys the player holds show at the start of the level (three slots).
TEST_P(TreasureKeyTest, HeldKeysFillTheirSlotsAndTheEffectPlaysOnTheLast) {
    const int held = GetParam();
    // Set before the load, because the slots are filled from the keys held when the level starts.
    // With 2 held, slots 0 and 1 are filled, slot 2 is empty and the effect plays over slot 1.
    MainModel::keyQuantity = held;
    LoadLevel();
    const std::vector<bool> filled = Filled();
    // Fatal because the loop below indexes three entries.
    ASSERT_EQ(filled.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(filled[i], i < held) << "slot " << i;
    GameObject& effect = Effect();
    EXPECT_EQ(Shown(&effect), held > 0);
    if (held > 0) {
        // The effect's position is compared after a frame has passed, not straight after the load.
        Frames(1);
        // The last filled slot is min(held, 3) - 1, so 3 keys give index 2. The surrounding check
        // for held > 0 keeps the index from reaching -1.
        GameObject& last = hud->m_objectTreasureKeys->transform()
                               .Find("keys")
                               ->children()[std::min(held, 3) - 1]
                               ->gameObject();
        const Vector2 at = ScreenCentre(effect), slot = ScreenCentre(last);
        EXPECT_NEAR(at.x, slot.x, 0.01f);
        EXPECT_NEAR(at.y, slot.y, 0.01f);
    }
    Seconds(1);
    EXPECT_FALSE(Shown(&effect));
}

INSTANTIATE_TEST_SUITE_P(Held, TreasureKeyTest, ::testing::Values(0, 1, 2, 3));

TEST_F(GamePlaySceneTest, ATreasureKeyFoundInTheLevelFillsTheNextSlot) {
    MainModel::keyQuantity = 1;
    LoadLevel();
    // Lets the effect for the key already held run out, so that the effect seen below can only
    // belong to the new key.
    Seconds(1);
    GameController::UpdateKeyTreasure(1);
    auto& effect = hud->m_objectTreasureKeys->transform().Find("effect")->gameObject();
    EXPECT_TRUE(Shown(&effect));
    Transform* keys = hud->m_objectTreasureKeys->transform().Find("keys");
    EXPECT_EQ(keys->children()[1]->gameObject().GetComponent<ui::Image>()->sprite,
              hud->m_spriteKeys[0]);
    EXPECT_EQ(keys->children()[2]->gameObject().GetComponent<ui::Image>()->sprite,
              hud->m_spriteKeys[1]);
    Seconds(1);
    EXPECT_FALSE(Shown(&effect));
}

// The press and the reward are separate moments. SKIP_LEVEL is logged within the click with the
// level being skipped, while the map level moves on once the video has paid out, so a press alone
// must not advance the player.
TEST_F(GamePlaySceneTest, SkippingByVideoLogsAtThePressThenAdvancesTheMapLevelAfterTheReward) {
    LoadLevel();
    test::InstallScriptedAds(engine);
    const int level = MainModel::GetMapLevel();
    std::vector<std::string> events;
    // The handler keeps the first parameter's value, which is the map level as text, and ignores
    // other events. It captures a local by reference, so it has to be removed before the test
    // returns.
    const auto token = Analytics::loggedEvent.Add([&](const AnalyticsEvent& event) {
        if (event.name == "SKIP_LEVEL")
            events.push_back(event.parameters.at(0).second);
    });
    hud->SkipLevelOnclick();
    EXPECT_EQ(events, std::vector<std::string>{std::to_string(level)});
    EXPECT_EQ(MainModel::GetMapLevel(), level);
    // The scripted video delivers its reward within these two frames.
    Frames(2);
    Analytics::loggedEvent.Remove(token);
    EXPECT_EQ(MainModel::GetMapLevel(), level + 1);
}

// The slide covers 500 units to the left and takes between 0.5 and 1.1 s. Distances are measured
// from the rest position, so an interrupted slide still ends on exactly the same spot and repeated
// requests do not make the button drift.
TEST_F(GamePlaySceneTest, TheSkipButtonSlidesInWhenAskedAndBackOut) {
    LoadLevel();
    const float rest = Anchored(hud->m_buttonSkipLevel).x;
    GameController::ShowSkipLevel(true);
    Seconds(0.5f);
    const float halfway = Anchored(hud->m_buttonSkipLevel).x;
    EXPECT_LT(halfway, rest);
    EXPECT_GT(halfway, rest - 500);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Anchored(hud->m_buttonSkipLevel).x, rest - 500);
    // Off screen at rest, on screen when shown.
    const float screenWidth = engine.System<RenderSystem>().screenSize().x;
    auto& button = ui::RectTransform::Of(*hud->m_buttonSkipLevel);
    EXPECT_LE(button.screenRect().x + button.screenRect().width, screenWidth);

    GameController::ShowSkipLevel(false);
    // Short enough that the button is still moving back when it is asked in again.
    Seconds(0.3f);
    GameController::ShowSkipLevel(true);  // the slide back is dropped
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Anchored(hud->m_buttonSkipLevel).x, rest - 500);
    GameController::ShowSkipLevel(false);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Anchored(hud->m_buttonSkipLevel).x, rest);
    // Back at rest, the left edge lies at or beyond the screen's right side, so no strip of the
    // button stays visible.
    EXPECT_GE(button.screenRect().x, screenWidth);
}

// Finishing the level sends the button back and also closes the door on later requests: the
// ShowSkipLevel(true) after it must leave the button at rest even after a full slide's time.
TEST_F(GamePlaySceneTest, AtTheFinishTheSkipButtonLeavesForGood) {
    LoadLevel();
    const float rest = Anchored(hud->m_buttonSkipLevel).x;
    GameController::ShowSkipLevel(true);
    Seconds(1.1f);
    GameController::Finish({0, 0, 0});
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Anchored(hud->m_buttonSkipLevel).x, rest) << "off the home's way";
    GameController::ShowSkipLevel(true);  // the level's timing asks again
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Anchored(hud->m_buttonSkipLevel).x, rest);
}

// The samples bracket a half-second drop of 400 units, a hold of two seconds and a half-second
// return. At 2.45 s the notice still hangs at its lowest point, at 2.75 s it is rising, and by
// 3.05 s it is hidden and back at its rest.
TEST_F(GamePlaySceneTest, TheNoVideoNoticeDropsInForTwoSecondsThenLeaves) {
    LoadLevel();
    GameObject* notice = hud->m_noVideoAds;
    const Vector2 rest = Anchored(notice);
    EXPECT_FALSE(Shown(notice));
    MainController::ShowNoVideoReward();
    EXPECT_TRUE(Shown(notice));
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(Anchored(notice).y, rest.y - 400);
    Seconds(1.9f);  // 2.45 s
    EXPECT_FLOAT_EQ(Anchored(notice).y, rest.y - 400);
    Seconds(0.3f);  // 2.75 s: on its way back
    EXPECT_GT(Anchored(notice).y, rest.y - 400);
    EXPECT_TRUE(Shown(notice));
    Seconds(0.3f);  // 3.05 s
    EXPECT_FALSE(Shown(notice));
    EXPECT_FLOAT_EQ(Anchored(notice).y, rest.y);
}

// At 2.7 s the first notice is already rising. The second request must put it back at rest at once
// and cancel the first run, whose hiding was due about 0.3 s later and would otherwise cut the new
// notice short.
TEST_F(GamePlaySceneTest, ASecondNoVideoRestartsTheNoticeFromItsRest) {
    LoadLevel();
    GameObject* notice = hud->m_noVideoAds;
    const Vector2 rest = Anchored(notice);
    MainController::ShowNoVideoReward();
    Seconds(2.7f);
    MainController::ShowNoVideoReward();
    EXPECT_FLOAT_EQ(Anchored(notice).y, rest.y);
    Seconds(2.5f);  // the first run would have hidden it by now
    EXPECT_TRUE(Shown(notice));
    EXPECT_FLOAT_EQ(Anchored(notice).y, rest.y - 400);
}

// No scripted ads are installed here, so the skip finds no video to play and the notice appears
// within the click itself.
TEST_F(GamePlaySceneTest, SkipLevelWithoutAVideoShowsTheNotice) {
    LoadLevel();
    hud->SkipLevelOnclick();
    EXPECT_TRUE(Shown(hud->m_noVideoAds));
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_CLICK), 1);
}

struct InternetCase {
    int mapLevel;
    bool reachable;
    // The scale expected one frame after the test sets 0.5: still 0.5 where the block does not
    // apply, 0 where it stops play, and 1 where it applies but the connection is there.
    float timeScale;
    bool blocked;
};

class NoInternetTest : public GamePlaySceneTest,
                       public ::testing::WithParamInterface<InternetCase> {};

// The block applies beyond the configured level (showNoInternetAtLevel 5, so from map level 7).
TEST_P(NoInternetTest, TimeStopsBehindTheBlockOnlyWhenItApplies) {
    const InternetCase c = GetParam();
    // The level and the connection are both chosen before the load, so the first frame already
    // sees them.
    MainModel::mapLevel = c.mapLevel;
    Network::SetOverride(c.reachable);
    LoadLevel();
    Time::SetTimeScale(0.5f);  // someone else's choice, left alone where the block does not apply
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.timeScale);
    EXPECT_EQ(Shown(hud->m_popupNoInternet), c.blocked);
}

// Level 6 is the last one left alone and level 7 the first one blocked. Level 7 with a connection
// expects 1 rather than 0.5, because there the check sets the scale itself.
INSTANTIATE_TEST_SUITE_P(Levels, NoInternetTest,
                         ::testing::Values(InternetCase{3, false, 0.5f, false},
                                           InternetCase{6, false, 0.5f, false},
                                           InternetCase{7, false, 0, true},
                                           InternetCase{7, true, 1, false},
                                           InternetCase{40, false, 0, true}));

TEST_F(GamePlaySceneTest, PlayResumesWhenTheConnectionReturns) {
    MainModel::mapLevel = 10;
    Network::SetOverride(false);
    LoadLevel();
    Frames(1);
    // Game time must stand still while Seconds(1) keeps the engine stepping. The connection check
    // has to go on running at a time scale of 0, or play could not resume below.
    const float frozen = Time::time();
    Seconds(1);
    EXPECT_FLOAT_EQ(Time::time(), frozen);
    EXPECT_TRUE(Shown(hud->m_popupNoInternet));
    Network::SetOverride(true);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Shown(hud->m_popupNoInternet));
}

TEST_F(GamePlaySceneTest, PlayBeginsWithTheMusicOfTheLevelsWorld) {
    MainModel::levelWorld = World::Castle;  // as the level manager sets it
    LoadLevel();
    GameController::levelLoadedEvent.Raise();
    // Longer than the opening, which ends about two seconds after the level has loaded; the music
    // starts at that point and not with the load.
    Seconds(2.2f);
    ASSERT_TRUE(hud->ready());
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_MUSIC_CASTLE), 1);
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_MUSIC_MEADOW), 0);
}

// The iris grows from 0 to 256 in about one second, holds for roughly another, and then play
// begins. Readiness, the hidden mask, the music and readyEvent are all checked after that point,
// at 2.07 s.
TEST_F(GamePlaySceneTest, TheOpeningIrisCentresOnTheBallThenPlayBegins) {
    int readies = 0;
    auto token = GameController::readyEvent.Add([&readies] { ++readies; });
    LoadLevel();
    GameController::levelLoadedEvent.Raise();
    EXPECT_TRUE(Shown(hud->m_maskObject));
    EXPECT_EQ(hud->player()->name(), "ball");
    EXPECT_EQ(hud->m_mask->sizeDelta, (Vector2{0, 0}));
    // Both helpers measure afresh on each call, because the ball is moved halfway through the
    // test.
    auto holeOnScreen = [this] { return ScreenCentre(hud->m_mask->gameObject()); };
    auto ballOnScreen = [this] {
        return Camera2D::main()->WorldToScreenPoint(hud->player()->transform().position().xy());
    };
    EXPECT_NEAR(holeOnScreen().x, ballOnScreen().x, 0.01f);
    EXPECT_NEAR(holeOnScreen().y, ballOnScreen().y, 0.01f);

    // The ball moving during the opening is followed.
    hud->player()->transform().SetPosition({-2, 1, 0});
    Seconds(1.02f);
    EXPECT_EQ(hud->m_mask->sizeDelta, (Vector2{256, 256}));
    EXPECT_NEAR(holeOnScreen().x, ballOnScreen().x, 0.01f);
    EXPECT_NEAR(holeOnScreen().y, ballOnScreen().y, 0.01f);
    Seconds(0.45f);  // held open
    EXPECT_EQ(hud->m_mask->sizeDelta, (Vector2{256, 256}));
    // 1.47 s in, the hole has its full size but the level is not ready, so the size of the hole
    // must not be taken as the start of play.
    EXPECT_FALSE(hud->ready());
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_MUSIC_MEADOW), 0);
    Seconds(0.6f);
    EXPECT_TRUE(hud->ready());
    EXPECT_FALSE(Shown(hud->m_maskObject));
    EXPECT_EQ(readies, 1);
    const auto sounds = Sounds();
    const auto music = std::find_if(sounds.begin(), sounds.end(), [](const auto& s) {
        return s.clip == GameConstant::AUDIO_MUSIC_MEADOW;
    });
    ASSERT_NE(music, sounds.end());
    EXPECT_TRUE(music->loop);
    // A further second shows that readyEvent is raised once and not on each frame after the
    // opening.
    Seconds(1);
    EXPECT_EQ(readies, 1);
    GameController::readyEvent.Remove(token);
}

TEST_F(GamePlaySceneTest, TheBallCannotRollUntilTheIrisHasOpened) {
    int rights = 0;
    auto token = InputController::rightAction.Add([&rights] { ++rights; });
    LoadLevel();
    // The key goes down before the opening and stays down. It must do nothing at 1.9 s and take
    // effect by 2.1 s without being pressed again.
    fingers->SetKey(Key::Right, true);
    GameController::levelLoadedEvent.Raise();
    Seconds(1.9f);
    EXPECT_EQ(rights, 0);
    Seconds(0.2f);
    EXPECT_TRUE(hud->ready());
    EXPECT_GT(rights, 0);
    InputController::rightAction.Remove(token);
}

TEST_F(GamePlaySceneTest, EscapePausesAndBacksOutOfThePausePanel) {
    LoadLevel();
    GameController::levelLoadedEvent.Raise();
    Seconds(2.2f);
    // The release gets a frame of its own, so the next tap counts as a new press and not as a key
    // still held.
    auto tap = [this](Key key) {
        fingers->SetKey(key, true);
        Frames(1);
        fingers->SetKey(key, false);
        Frames(1);
    };
    tap(Key::Escape);
    EXPECT_TRUE(Shown(hud->m_panelPause));
    tap(Key::Escape);  // backs out, and is not taken for a new pause
    EXPECT_FALSE(Shown(hud->m_panelPause));
    // Extra frames catch a pause panel that would reopen late from the same key press.
    Frames(3);
    EXPECT_FALSE(Shown(hud->m_panelPause));

    // The focus starts top left and moves with the arrows.
    tap(Key::Escape);
    auto* navigator = hud->m_panelPause->GetComponent<ui::FocusNavigator>();
    ASSERT_TRUE(navigator && navigator->focused());
    EXPECT_EQ(navigator->focused()->gameObject().name(), "music");
    tap(Key::Down);
    EXPECT_EQ(navigator->focused()->gameObject().name(), "button-restart");
    tap(Key::Right);
    EXPECT_EQ(navigator->focused()->gameObject().name(), "button-home");
}

TEST_F(GamePlaySceneTest, TheIrisTakesThePointerOutsideItsHole) {
    LoadLevel();
    GameController::levelLoadedEvent.Raise();
    GameObject& pause = *Find(hud->gameObject(), {"button-pause"});
    auto tap = [this](Vector2 at) {
        fingers->SetTouch(0, at);
        Frames(1);
        fingers->RemoveTouch(0);
        Frames(1);
    };
    // The hole has reached its full size by now but the opening is not over, and the pause button
    // lies outside the hole. The mask has to swallow this tap, while the same tap goes through
    // once the opening has ended.
    Seconds(1.1f);
    tap(ScreenCentre(pause));
    EXPECT_FALSE(Shown(hud->m_panelPause));
    Seconds(1);  // the opening is over
    tap(ScreenCentre(pause));
    EXPECT_TRUE(Shown(hud->m_panelPause));
}

TEST_F(GamePlaySceneTest, WithoutABallTheLevelNeverBecomesReady) {
    // Has to come before LoadLevel, which builds the scene with or without the ball.
    withBall = false;
    int readies = 0;
    auto token = GameController::readyEvent.Add([&readies] { ++readies; });
    LoadLevel();
    GameController::levelLoadedEvent.Raise();
    // Well past the usual opening of about two seconds, so a late start would be noticed.
    Seconds(3);
    EXPECT_FALSE(Shown(hud->m_maskObject));
    EXPECT_FALSE(hud->ready());
    EXPECT_EQ(readies, 0);
    GameController::readyEvent.Remove(token);
}

TEST_F(GamePlaySceneTest, TheReviveEventShowsTheRevivePanelCounting) {
    LoadLevel();
    // With no hearts left, RestartLevel offers a revival. The count is set after the load so that
    // it is zero at the moment of the call.
    MainModel::totalHeart = 0;
    GameController::RestartLevel();
    EXPECT_TRUE(Shown(hud->m_panelRivive));
    EXPECT_EQ(hud->m_panelRivive->m_textTime->text, "(10)");
}

TEST_F(GamePlaySceneTest, PauseButtonAndEscapeOpenThePausePanelAndPlayGoesOn) {
    LoadLevel();
    hud->ShowPanelPauseOnclick();
    EXPECT_TRUE(Shown(hud->m_panelPause));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    // Closed by hand so that the next check starts from a hidden panel.
    hud->m_panelPause->SetActive(false);

    // While the iris is opening over the dark screen, Escape does nothing.
    GameController::levelLoadedEvent.Raise();
    fingers->SetKey(Key::Escape, true);
    Frames(1);
    EXPECT_FALSE(Shown(hud->m_panelPause));
    fingers->SetKey(Key::Escape, false);
    // Waits for readiness itself instead of a fixed time, since Escape is accepted from that
    // moment on.
    ASSERT_TRUE(test::RunPacedUntil(
        engine, [this] { return hud->ready(); }, 600));

    // The key was released above, which makes this a fresh press.
    fingers->SetKey(Key::Escape, true);
    Frames(1);
    EXPECT_TRUE(Shown(hud->m_panelPause));
}

TEST_F(GamePlaySceneTest, RestartReloadsTheLevelWithoutSpendingAHeart) {
    MainModel::totalHeart = 3;
    LoadLevel();
    // Builds are compared with this count, because loading the level has already added to it.
    const int builds = levelBuilds;
    hud->RestartOnclick();
    Frames(2);
    EXPECT_EQ(levelBuilds, builds + 1);
    EXPECT_EQ(MainModel::totalHeart, 3);
}

TEST_F(GamePlaySceneTest, TheWornSkinsPortraitShowsAtItsNativeSizeAndFollowsSkinChanges) {
    MainModel::currentSkin = 3;
    LoadLevel();
    StartLevelOf(3);
    ui::Image* avatar = hud->m_avatar;
    const auto placeholder = HudIcons::Ball();
    // The avatar starts with the ball placeholder and gets its portrait some frames later, so the
    // test polls for the change instead of counting frames.
    ASSERT_TRUE(test::RunPacedUntil(
        engine, [avatar, placeholder] { return avatar->sprite != placeholder; }, 600));
    const auto first = avatar->sprite;
    EXPECT_EQ(avatar->rectTransform().sizeDelta, (Vector2{first->rect.width, first->rect.height}));
    MainController::SelectSkin(7);
    // Compared with the first portrait and not with the placeholder, which the avatar left behind
    // earlier.
    ASSERT_TRUE(test::RunPacedUntil(
        engine, [avatar, first] { return avatar->sprite != first; }, 600));
}

// The on-screen controls and the counters, in landscape and in portrait.
class LayoutTest : public GamePlaySceneTest, public ::testing::WithParamInterface<Vector2> {
protected:
    Rect RectOf(const char* name) {
        GameObject* object = Find(hud->gameObject(), {name});
        // A fatal assertion needs a function returning void, so this one records the failure and
        // the next line hands back an empty rectangle instead of dereferencing null.
        EXPECT_NE(object, nullptr) << name;
        return object ? ui::RectTransform::Of(*object).screenRect() : Rect{0, 0, 0, 0};
    }
    // The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x
    // = 10 and one starting at 10 are apart.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }
};

TEST_P(LayoutTest, ControlsSitInTheBottomCornersAndCountersAlongTheTop) {
    const Vector2 screen = GetParam();
    // The backend decides the screen size, so it is swapped before the level is laid out.
    engine.System<RenderSystem>().SetBackend(std::make_unique<RasterRenderBackend>(
        static_cast<int>(screen.x), static_cast<int>(screen.y)));
    LoadLevel();
    auto inside = [screen](const Rect& r) {
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= screen.x && r.y + r.height <= screen.y;
    };
    const Rect left = RectOf("button-left"), right = RectOf("button-right");
    const Rect jump = RectOf("button-jump");
    for (const Rect& control : {left, right, jump}) {
        EXPECT_TRUE(inside(control));
        EXPECT_GE(std::min(control.width, control.height), 140);  // thumb-sized
        // Screen y grows downwards, so a larger y is lower: on a screen 720 high, each control has
        // to start below 432.
        EXPECT_GT(control.y, screen.y * 0.6f);
    }
    EXPECT_LT(right.x + right.width, screen.x / 2);
    EXPECT_LT(left.x, right.x);
    EXPECT_FALSE(Overlap(left, right));
    EXPECT_GT(jump.x, screen.x / 2);

    const char* top[] = {"button-pause", "button-restart", "target",       "health",
                         "hearts",       "keys",           "treasure-keys"};
    for (const char* a : top) {
        const Rect r = RectOf(a);
        EXPECT_TRUE(inside(r)) << a;
        EXPECT_LT(r.y + r.height, screen.y * 0.35f) << a;
        for (const char* b : top) {
            // Comparing the pointers is enough, since both names come from the same array.
            if (a != b) {
                EXPECT_FALSE(Overlap(r, RectOf(b))) << a << " and " << b;
            }
        }
    }
}

TEST_P(LayoutTest, FingersOnTheControlsDriveTheInputController) {
    const Vector2 screen = GetParam();
    engine.System<RenderSystem>().SetBackend(std::make_unique<RasterRenderBackend>(
        static_cast<int>(screen.x), static_cast<int>(screen.y)));
    LoadLevel();
    auto* input = engine.activeScene().FindObjectOfType<InputController>();
    ASSERT_NE(input, nullptr);
    int lefts = 0, jumps = 0;
    auto leftToken = InputController::leftAction.Add([&lefts] { ++lefts; });
    auto jumpToken = InputController::jumpAction.Add([&jumps] { ++jumps; });

    fingers->SetTouch(0, ScreenCentre(*input->m_buttonLeft));
    // A held finger repeats the action from frame to frame, hence at least two lefts in three
    // frames.
    Frames(3);
    EXPECT_TRUE(input->m_leftEnter);
    EXPECT_GE(lefts, 2);
    fingers->SetTouch(1, ScreenCentre(*input->m_buttonJump));  // a second thumb
    Frames(1);
    EXPECT_TRUE(input->m_jumpEnter);
    EXPECT_TRUE(input->m_leftEnter);
    EXPECT_GE(jumps, 1);
    // Moving touch 0 without lifting it has to release the left button and press the right one
    // within one frame, with no gap or double press for the thumb.
    fingers->SetTouch(0, ScreenCentre(*input->m_buttonRight));  // slides over
    Frames(1);
    EXPECT_FALSE(input->m_leftEnter);
    EXPECT_TRUE(input->m_rightEnter);
    fingers->RemoveTouch(0);
    fingers->RemoveTouch(1);
    Frames(1);
    EXPECT_FALSE(input->m_rightEnter);
    EXPECT_FALSE(input->m_jumpEnter);
    InputController::leftAction.Remove(leftToken);
    InputController::jumpAction.Remove(jumpToken);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest,
                         ::testing::Values(Vector2{1280, 720}, Vector2{720, 1280}));

// The skip offer on screens of phones and windows of every shape.
class SkipOfferLayoutTest : public LayoutTest {};

// Shown, the skip offer lies on the screen clear of the play controls, of the counters along the
// top and of a home at the view's right edge, standing on the ground of the ball at the view's
// middle (its roof and its star count reach 3.6 units over that ground).
TEST_P(SkipOfferLayoutTest, TheShownOfferKeepsClearOfTheControlsTheCountersAndTheHome) {
    const Vector2 screen = GetParam();
    engine.System<RenderSystem>().SetBackend(std::make_unique<RasterRenderBackend>(
        static_cast<int>(screen.x), static_cast<int>(screen.y)));
    LoadLevel();
    GameController::ShowSkipLevel(true);
    // Lets the slide finish, because the offer's final place is what must stay clear.
    Seconds(1.1f);
    const Rect skip = RectOf("button-skip-level");
    EXPECT_GE(skip.x, 0);
    EXPECT_GE(skip.y, 0);
    EXPECT_LE(skip.x + skip.width, screen.x);
    EXPECT_LE(skip.y + skip.height, screen.y);
    for (const char* other :
         {"button-left", "button-right", "button-jump", "button-pause", "button-restart", "target",
          "health", "hearts", "keys", "treasure-keys"}) {
        EXPECT_FALSE(Overlap(skip, RectOf(other))) << other;
    }

    const Camera2D* camera = Camera2D::main();
    ASSERT_NE(camera, nullptr);
    const Rect view = camera->WorldBounds(screen);
    // The ball's centre is half a unit above the ground it rests on.
    const float ground = ballPosition.y - 0.5f;
    // The home is taken as a box 4.5 units wide and 3.6 high against the view's right edge. Its
    // top left and bottom right corners are projected separately; as world y points up and screen
    // y down, foot.y - roof.y comes out positive.
    const Vector2 roof =
        camera->WorldToScreenPoint({view.x + view.width - 4.5f, ground + 3.6f}, screen);
    const Vector2 foot = camera->WorldToScreenPoint({view.x + view.width, ground}, screen);
    EXPECT_FALSE(Overlap(skip, Rect{roof.x, roof.y, foot.x - roof.x, foot.y - roof.y}));
}

// The wider list applies to the skip offer alone, since tests written for LayoutTest do not run
// again for a fixture derived from it.
INSTANTIATE_TEST_SUITE_P(Screens, SkipOfferLayoutTest,
                         ::testing::Values(Vector2{1280, 720}, Vector2{720, 1280},
                                           Vector2{390, 844}, Vector2{1000, 800},
                                           Vector2{2400, 1080}));

}  // namespace
}  // namespace bopli
