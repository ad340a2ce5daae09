/*
 * Assembles the level's HUD out of UiBuilder widgets and wires it to the components that run it.
 * BuildGamePlayHud creates the canvas and its GamePlayScene, then passes both through the Build
 * functions, which add child nodes, store pointers to them in the component's public fields and
 * connect button events to its methods. The controls and the pause, revive and boost panels have
 * components of their own, filled the same way. The order of the calls matters twice: later
 * children are drawn over earlier ones, and BuildControls needs the skip button that BuildButtons
 * has stored.
 */
#include "game/gameplay/GamePlayHud.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/CutoutMaskUI.h"
#include "game/core/GameConstant.h"
#include "game/core/ObjectSkeletons.h"
#include "game/gameplay/GamePlayScene.h"
#include "game/gameplay/InputController.h"
#include "game/gameplay/PanelBoostItems.h"
#include "game/gameplay/PanelPause.h"
#include "game/gameplay/PanelRivive.h"
#include "game/gameplay/SkipButtonPlace.h"
#include "game/ui/HudIcons.h"
#include "game/ui/HudStyle.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/UiWorldAnchor.h"

namespace bopli {

namespace {

using namespace UiAnchors;

// Three slots just fit their row: at 54 apart and 48 wide they start at 2, 56 and 110, and the
// last ends at 158 of 160.
constexpr int kTreasureSlots = 3;
// The jump button's place in the bottom right corner and its size.
constexpr float kJumpInset = 28;
constexpr float kJumpSize = 176;
// Shared by the arrows, the jump button and the skip button's starting place, so that their lower
// edges line up.
constexpr float kControlsBottom = 28;

using Builder = UiBuilder;

void BuildCounters(Builder& b, GameObject& canvas, GamePlayScene& hud) {
    // Target progress, top centre.
    GameObject& target = b.Node(canvas, "target", kTop, {0, -20}, {280, 76});
    // 38 is half of the node's height of 76. The bars and the other pills keep this ratio, so
    // change both numbers together.
    Builder::Fill(target, HudStyle::kPill, 38);
    hud.m_starTarget = &Builder::Picture(b.Node(target, "star", kLeft, {8, 0}, {64, 64}),
                                         HudIcons::Get(HudIcon::Star));
    hud.m_ballTarget =
        &Builder::Picture(b.Node(target, "ball", kLeft, {8, 0}, {64, 64}), HudIcons::Ball());
    // The star and the ball have the same place and size, so only one of them may show at a time;
    // the star is the one shown at first.
    hud.m_ballTarget->gameObject().SetActive(false);
    // The bar and the text share the column from x 84, right of the icon that ends at 8 + 64 = 72.
    // Their offsets of 14 and -16 put one above the other.
    GameObject& bar = b.Node(target, "slider", kLeft, {84, 14}, {180, 20});
    Builder::Fill(bar, HudStyle::kBarBack, 10);
    GameObject& barFill = b.Stretched(bar, "fill");
    Builder::Fill(barFill, HudStyle::kPointFill, 10);
    auto& slider = bar.AddComponent<ui::Slider>();
    slider.SetFillRect(&ui::RectTransform::Of(barFill));
    slider.SetValue(0);
    hud.m_sliderPoint = &slider;
    hud.m_textPoint =
        &Builder::Label(b.Node(target, "text", kLeft, {84, -16}, {180, 34}), "0/0", 28);

    // Portrait and health, under the top-left buttons.
    GameObject& health = b.Node(canvas, "health", kTopLeft, {20, -120}, {290, 76});
    Builder::Fill(b.Node(health, "frame", kLeft, {0, 0}, {76, 76}), HudStyle::kPanel, 38);
    // Portraits are shown at their native size (BallPortrait::kSize), scaled to half.
    GameObject& avatar = b.Node(health, "avatar", kLeft, {6, 0}, {128, 128});
    // At half scale the 128 units show as 64, which with the offset of 6 centres the portrait in
    // the frame: 6 + 64 + 6 = 76.
    avatar.transform().SetLocalScale({0.5f, 0.5f, 1});
    hud.m_avatar = &Builder::Picture(avatar, HudIcons::Ball());
    GameObject& healthBack = b.Node(health, "bar", kLeft, {88, 0}, {196, 28});
    Builder::Fill(healthBack, HudStyle::kBarBack, 14);
    auto& healthFill = Builder::Fill(b.Stretched(healthBack, "fill", 4), HudStyle::kHealthFill, 10);
    // A horizontal fill lets the bar show a part of its width without its rectangle, inset by 4 on
    // each side, being resized.
    healthFill.fillMethod = ui::FillMethod::Horizontal;
    healthFill.raycastTarget = false;
    hud.m_healthProgress = &healthFill;

    // Hearts, door keys and treasure keys down the top right.
    GameObject& hearts = b.Node(canvas, "hearts", kTopRight, {-20, -20}, {160, 68});
    Builder::Fill(hearts, HudStyle::kPill, 34);
    Builder::Picture(b.Node(hearts, "icon", kLeft, {6, 0}, {60, 60}),
                     HudIcons::Get(HudIcon::Heart));
    hud.m_textHeart = &Builder::Label(b.Node(hearts, "text", kRight, {-14, 0}, {80, 50}), "0", 36);

    GameObject& keys = b.Node(canvas, "keys", kTopRight, {-20, -100}, {160, 60});
    GameObject& keyIcon = b.Node(keys, "key", kLeft, {6, 0}, {56, 56});
    Builder::Picture(keyIcon, HudIcons::Get(HudIcon::Key));
    // The icon itself is kept, not the whole row, because it is the spot that the key's world
    // anchor follows below.
    hud.m_keyTarget = &keyIcon;
    hud.m_textKey = &Builder::Label(b.Node(keys, "text", kRight, {-14, 0}, {80, 46}), "X0", 32);
    // 34 is the middle of the key icon, 6 + 56 / 2, so move the two together.
    hud.m_effectKey = &b.Effect(keys, "effect", kLeft, {34, 0}, 120);

    GameObject& treasure = b.Node(canvas, "treasure-keys", kTopRight, {-20, -172}, {160, 52});
    GameObject& slots = b.Node(treasure, "keys", kCentre, {}, {160, 52});
    for (int i = 0; i < kTreasureSlots; ++i) {
        Builder::Picture(
            b.Node(slots, "key-" + std::to_string(i), kLeft, {2.0f + 54.0f * i, 0}, {48, 48}),
            HudIcons::TreasureSlot(false));
    }
    b.Effect(treasure, "effect", kCentre, {}, 100);
    // This is the outer node, so switching it acts on the slots and their effect together.
    hud.m_objectTreasureKeys = &treasure;
    // Index 0 holds the picture for true and index 1 the one for false, with which the slots
    // start. A bool used directly as the index would pick the wrong one.
    hud.m_spriteKeys = {HudIcons::TreasureSlot(true), HudIcons::TreasureSlot(false)};

    // World points under the icons, where level objects fly to and from.
    auto& keyAnchor = b.scene().CreateObject("hud-key-target").AddComponent<UiWorldAnchor>();
    // The anchor object is created without a parent, apart from the canvas, and refers back to the
    // icon, so the icon must live as long as the anchor is in use.
    keyAnchor.target = &ui::RectTransform::Of(keyIcon);
    hud.m_keyAnchor = &keyAnchor;
    auto& pointAnchor = b.scene().CreateObject("hud-point-target").AddComponent<UiWorldAnchor>();
    // The star's rectangle also serves while the ball picture is shown, since both lie at the same
    // place.
    pointAnchor.target = &hud.m_starTarget->rectTransform();
    hud.m_pointAnchor = &pointAnchor;
}

// The skip button's x is written as its final place plus the slide. Once it has moved left by
// kSkipSlide, it ends 28 + 176 + SkipButtonPlace::kGap from the right edge, which leaves the gap
// beside the jump button.
void BuildButtons(Builder& b, GameObject& canvas, GamePlayScene& hud) {
    b.Button(canvas, "button-pause", kTopLeft, {20, -20}, {88, 88}, HudStyle::kBlue, HudIcon::Pause)
        .onClick.Add(&hud, &GamePlayScene::ShowPanelPauseOnclick);
    // Starts at 114, which is 20 + 88 + 6: the pause button's inset and width and a gap of 6.
    b.Button(canvas, "button-restart", kTopLeft, {114, -20}, {88, 88}, HudStyle::kOrange,
             HudIcon::Restart)
        .onClick.Add(&hud, &GamePlayScene::RestartOnclick);

    // Off the right edge until the level asks for it; it slides in by GamePlayScene::kSkipSlide
    // to end beside the jump button, at the height SkipButtonPlace gives it.
    ui::Button& skip =
        b.Button(canvas, "button-skip-level", kBottomRight,
                 {GamePlayScene::kSkipSlide - kJumpInset - kJumpSize - SkipButtonPlace::kGap,
                  kControlsBottom},
                 {230, 88}, HudStyle::kGreen, HudIcon::Video, "SKIP");
    skip.onClick.Add(&hud, &GamePlayScene::SkipLevelOnclick);
    // Must be set before BuildControls runs, which is handed this object to add its
    // SkipButtonPlace.
    hud.m_buttonSkipLevel = &skip.gameObject();
}

// Creates the InputController first, so that each button can be connected to it and stored in it
// as it is made. The skip button comes in from outside because its place depends on the buttons
// made here.
void BuildControls(Builder& b, GameObject& canvas, GameObject& skip) {
    GameObject& object = b.scene().CreateObject("InputController", &canvas);
    auto& input = object.AddComponent<InputController>();
    // One row for each button. The member pointers name the two handlers and the InputController
    // field that receives the button, so a further control needs a row and not another block of
    // code.
    struct Control {
        const char* name;
        Vector2 anchor;
        Vector2 position;
        float size;
        HudIcon icon;
        void (InputController::*enter)();
        void (InputController::*exit)();
        GameObject* InputController::*field;
    };
    // The right arrow's x of 196 is 24 + 156 + 16, a gap of 16 after the left one.
    const Control controls[] = {
        {"button-left",
         kBottomLeft,
         {24, kControlsBottom},
         156,
         HudIcon::Left,
         &InputController::OnLeftPointerEnter,
         &InputController::OnLeftPointerExit,
         &InputController::m_buttonLeft},
        {"button-right",
         kBottomLeft,
         {196, kControlsBottom},
         156,
         HudIcon::Right,
         &InputController::OnRightPointerEnter,
         &InputController::OnRightPointerExit,
         &InputController::m_buttonRight},
        {"button-jump",
         kBottomRight,
         {-kJumpInset, kControlsBottom},
         kJumpSize,
         HudIcon::Jump,
         &InputController::OnJumpPointerEnter,
         &InputController::OnJumpPointerExit,
         &InputController::m_buttonJump},
    };
    for (const Control& c : controls) {
        ui::Button& button = b.Button(canvas, c.name, c.anchor, c.position, {c.size, c.size},
                                      HudStyle::kControl, c.icon);
        // Enter and exit are used instead of onClick because a held control needs both a start and
        // an end, and a click would give a single event.
        button.onPointerEnter.Add(&input, c.enter);
        button.onPointerExit.Add(&input, c.exit);
        input.*c.field = &button.gameObject();
    }
    // Added after the loop because it reads m_buttonRight and m_buttonJump, which the loop fills.
    // On a canvas 720 wide the right arrow ends at 196 + 156 = 352 and the jump button starts at
    // 720 - 28 - 176 = 516. The 164 between them is less than the skip button's 230, so its height
    // has to depend on both.
    auto& place = skip.AddComponent<SkipButtonPlace>();
    place.m_arrows = &ui::RectTransform::Of(*input.m_buttonRight);
    place.m_jump = &ui::RectTransform::Of(*input.m_buttonJump);
}

void BuildPause(Builder& b, GameObject& canvas, GamePlayScene& hud) {
    GameObject& panel = b.Panel(canvas, "panel-pause", {560, 520}, "PAUSED");
    // The widgets go on the card, while the component sits on the panel around it.
    GameObject& card = Builder::CardOf(panel);
    auto& pause = panel.AddComponent<PanelPause>();
    pause.m_music = &b.Switch(card, "music", {-170, 80}, "MUSIC");
    pause.m_sound = &b.Switch(card, "sound", {0, 80}, "SOUND");
    pause.m_vibration = &b.Switch(card, "vibration", {170, 80}, "VIBRATE");
    // The handlers take no argument, so the lambdas drop the new value. Capturing the reference
    // binds them to the component itself and not to a local, so they stay valid after this
    // function returns, as long as the PanelPause lives.
    pause.m_music->onValueChanged.Add([&pause](bool) { pause.MusicOnclick(); });
    pause.m_sound->onValueChanged.Add([&pause](bool) { pause.SoundOnclick(); });
    pause.m_vibration->onValueChanged.Add([&pause](bool) { pause.VibrationOnclick(); });
    // The three buttons stand under the three switches, at -170, 0 and 170; being 150 wide, they
    // leave gaps of 20.
    b.Button(card, "button-restart", kCentre, {-170, -60}, {150, 110}, HudStyle::kOrange,
             HudIcon::Restart)
        .onClick.Add(&pause, &PanelPause::RestartOnclick);
    b.Button(card, "button-home", kCentre, {0, -60}, {150, 110}, HudStyle::kBlue, HudIcon::Home)
        .onClick.Add(&pause, &PanelPause::HomeOnclick);
    b.Button(card, "button-skip-level", kCentre, {170, -60}, {150, 110}, HudStyle::kGreen,
             HudIcon::Skip)
        .onClick.Add(&pause, &PanelPause::SkipLevelOnclick);
    b.Button(card, "button-close", kBottom, {0, 28}, {300, 84}, HudStyle::kGreen, HudIcon::Right,
             "RESUME")
        .onClick.Add(&pause, &PanelPause::CloseOnclick);
    // Here the panel object is stored, whereas the revive and boost panels are stored as their
    // components.
    hud.m_panelPause = &panel;
}

void BuildRevive(Builder& b, GameObject& canvas, GamePlayScene& hud) {
    GameObject& panel = b.Panel(canvas, "panel-rivive", {520, 560}, "REVIVE?");
    GameObject& card = Builder::CardOf(panel);
    auto& rivive = panel.AddComponent<PanelRivive>();
    GameObject& ball = b.Node(card, "ball", kCentre, {0, 90}, {180, 180});
    Builder::Picture(ball, HudIcons::Ball());  // until the worn skin's portrait is in
    rivive.m_ball = &ObjectSkeletons::Add(ball, "ball");
    // The label starts empty and is handed to PanelRivive, so the panel has to set its text.
    rivive.m_textTime = &Builder::Label(b.Node(card, "time", kCentre, {0, -30}, {200, 60}), "", 44,
                                        HudStyle::kRed, false);
    b.Button(card, "button-rivive", kCentre, {0, -120}, {320, 96}, HudStyle::kGreen, HudIcon::Video,
             "REVIVE")
        .onClick.Add(&rivive, &PanelRivive::RiviveOnclick);
    auto& close = b.Node(card, "button-close", kBottom, {0, 20}, {260, 56});
    // This button has no background picture, so the text itself has to catch the pointer; without
    // the flag there would be nothing to press.
    Builder::Label(close, "NO, THANKS", 28, HudStyle::kGrey, false).raycastTarget = true;
    close.AddComponent<ui::Button>().onClick.Add(&rivive, &PanelRivive::CloseOnclick);
    hud.m_panelRivive = &rivive;
}

void BuildBoost(Builder& b, GameObject& canvas, GamePlayScene& hud) {
    GameObject& panel = b.Panel(canvas, "panel-boost-items", {660, 480}, "BOSS FIGHT!");
    GameObject& card = Builder::CardOf(panel);
    auto& boost = panel.AddComponent<PanelBoostItems>();
    // One row for each boost: its column, its icon, the PanelBoostItems field for the finished
    // item and the handlers for its two buttons.
    struct Offer {
        const char* name;
        float x;
        HudIcon icon;
        GameObject* PanelBoostItems::*field;
        void (PanelBoostItems::*buy)();
        void (PanelBoostItems::*get)();
    };
    const Offer offers[] = {
        {"item-damage", -160, HudIcon::Star, &PanelBoostItems::m_itemDamage,
         &PanelBoostItems::BuyItemDamageOnclick, &PanelBoostItems::GetItemDamageOnclick},
        {"item-health", 160, HudIcon::Heart, &PanelBoostItems::m_itemHealth,
         &PanelBoostItems::BuyItemHealthOnclick, &PanelBoostItems::GetItemHealthOnclick},
    };
    // The columns at -160 and 160 are 290 wide, so they run from -305 to -15 and from 15 to 305,
    // with 30 between them on a card made for 660.
    for (const Offer& offer : offers) {
        GameObject& item = b.Node(card, offer.name, kCentre, {offer.x, -10}, {290, 300});
        Builder::Fill(item, HudStyle::kInk.WithAlpha(0.08f), 24);
        // The title is left empty and the buy button below reads 0, so both texts must be set
        // before the offer means anything to the player.
        b.Text(item, "title", "", 32, kTop, {0, -12}, {270, 48}, HudStyle::kInk, false);
        Builder::Picture(b.Node(item, "icon", kCentre, {0, 40}, {80, 80}),
                         HudIcons::Get(offer.icon));
        b.Button(item, "button-buy", kBottom, {0, 96}, {240, 70}, HudStyle::kOrange, HudIcon::Coin,
                 "0")
            .onClick.Add(&boost, offer.buy);
        b.Button(item, "button-get", kBottom, {0, 16}, {240, 70}, HudStyle::kGreen, HudIcon::Video,
                 "FREE")
            .onClick.Add(&boost, offer.get);
        // Takes the buttons' place once the boost is taken.
        GameObject& active = b.Node(item, "active", kBottom, {0, 56}, {240, 70});
        // Centred on the two buttons it replaces: they cover heights 16 to 166, with the middle at
        // 91, and this one covers 56 to 126, with the same middle.
        Builder::Fill(active, HudStyle::kGreen, 35).raycastTarget = false;
        Builder::Label(active, "ACTIVE", 34);
        active.SetActive(false);
        // Only the item's root is stored, so its title, buttons and active mark are reached
        // through it. Keep the child names alike in both items.
        boost.*offer.field = &item;
    }
    b.Button(card, "button-close", kTopRight, {-16, -16}, {64, 64}, HudStyle::kRed, HudIcon::Close)
        .onClick.Add(&boost, &PanelBoostItems::CloseOnclick);
    hud.m_panelBoostItems = &boost;
}

void BuildNotices(Builder& b, GameObject& canvas, GamePlayScene& hud) {
    // Rests just above the top edge; drops into view by GamePlayScene::kNoVideoDrop.
    GameObject& notice = b.Node(canvas, "no-video-ads", kTop, kBottom, {0, 20}, {680, 84});
    // The notice's lower edge lies 20 above the top of the screen, so a drop must exceed 20 to
    // show any of it and 20 + 84 = 104 to show it whole.
    Builder::Fill(notice, HudStyle::kInk.WithAlpha(0.92f), 30).raycastTarget = false;
    b.Text(notice, "text", GameConstant::MESSAGE_NO_ADS, 26, kCentre, {}, {640, 70});
    notice.SetActive(false);
    hud.m_noVideoAds = &notice;

    // Unlike the other panels, this one gets no button here, so whoever shows it through
    // m_popupNoInternet also has to hide it.
    GameObject& block = b.Panel(canvas, "popup-no-internet", {560, 300}, "NO INTERNET");
    b.Text(Builder::CardOf(block), "text", "Connect to the internet to keep playing", 30, kCentre,
           {0, -30}, {480, 120}, HudStyle::kInk, false);
    hud.m_popupNoInternet = &block;
}

void BuildIris(Builder& b, GameObject& canvas, GamePlayScene& hud) {
    GameObject& mask = b.Stretched(canvas, "mask");
    auto& cutout = mask.AddComponent<CutoutMaskUI>();
    cutout.color = HudStyle::kIris;
    // The hole starts at 0 by 0, so the cover has no opening until m_mask is given a size.
    GameObject& hole = b.Node(mask, "hole", kCentre, {}, {0, 0});
    cutout.hole = &ui::RectTransform::Of(hole);
    // Hidden from the start, as the stretched cover would otherwise lie over the whole HUD.
    mask.SetActive(false);
    hud.m_maskObject = &mask;
    hud.m_mask = cutout.hole;
}

}  // namespace

GameObject& BuildGamePlayHud(Scene& scene, GameObject* parent) {
    // The builder is needed only during this call; the objects it creates belong to the scene and
    // outlast it.
    Builder b(scene);
    GameObject& root = scene.CreateObject("Canvas", parent);
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.scaleMode = ui::CanvasScaleMode::MatchWidthOrHeight;
    canvas.referenceResolution = {1280, 720};
    // Halfway between matching the width and matching the height, so neither alone sets the scale
    // when the screen is turned.
    canvas.matchWidthOrHeight = 0.5f;
    // Has to exist before the Build functions run, since they write their widgets into its fields.
    auto& hud = root.AddComponent<GamePlayScene>();

    // Drawn in this order: counters and buttons, the controls, the panels, the notices and the
    // iris over everything.
    BuildCounters(b, root, hud);
    BuildButtons(b, root, hud);
    // Dereferences the pointer that BuildButtons has just set, so these two calls cannot be
    // swapped.
    BuildControls(b, root, *hud.m_buttonSkipLevel);
    BuildBoost(b, root, hud);
    BuildPause(b, root, hud);
    BuildRevive(b, root, hud);
    BuildNotices(b, root, hud);
    BuildIris(b, root, hud);
    return root;
}

}  // namespace bopli
