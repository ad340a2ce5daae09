/*
 * Puts the home scene together in code: one canvas object carries the screen logic and the world
 * colours, and helper functions hang the visual parts under it and write their addresses into the
 * m_ fields that the logic reads later. Movable parts get a landscape and a portrait position
 * through Place. MainScene finds some children by name, so those name strings are part of the
 * contract between the two. The call order in BuildHomeScene sets what is drawn over what, and an
 * object has to exist before its address can be stored.
 */
#include "game/home/HomeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/CutoutMaskUI.h"
#include "game/core/GameConstant.h"
#include "game/core/ObjectSkeletons.h"
#include "game/home/CircleLoading.h"
#include "game/home/HomeBallPicture.h"
#include "game/home/HomePopups.h"
#include "game/home/HomeWorld.h"
#include "game/home/MainScene.h"
#include "game/home/OrientationCanvas.h"
#include "game/home/OrientationPlacement.h"
#include "game/home/PopupManager.h"
#include "game/home/StorageNotice.h"
#include "game/store/BallUi.h"
#include "game/store/ChangeSkinUI.h"
#include "game/store/StoreUiBuilder.h"
#include "game/ui/HudStyle.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/UiFitWidth.h"

namespace bopli {

using namespace UiAnchors;

namespace {

constexpr float kButton = 140;  // the side of every round home button: a comfortable touch
constexpr float kHomeMargin = 20;
constexpr float kSpinTimeWidth = 180;  // the lucky spin's time under its button
// The play button and the buttons of a result card share a row.
constexpr float kPlayBottom = 36;
constexpr Color kGold = Color::Hex(0xFFC83D);
// The large ball's place (from the screen's centre) and size.
constexpr float kBallSize = 244;
// On a 720-high canvas the ball's centre is 360 + 104 = 464 from the bottom and its lower edge 464
// - 122 = 342, just above a card whose top is at 20 + 320 = 340. A larger ball or a taller card
// uses up those 2 units.
constexpr Vector2 kBallAt{0, 104};  // between the level label and a result card
constexpr Vector2 kBallAtPortrait{0, 60};
constexpr Vector2 kLevelFrameSize{380, 112};
constexpr Vector2 kResultCardSize{660, 320};

using Action = void (MainScene::*)();

// Stores one position for each orientation. The callers repeat as landscape the position they
// built the object with, so moving an object means changing both places.
void Place(GameObject& object, Vector2 landscape, Vector2 portrait) {
    auto& placement = object.AddComponent<OrientationPlacement>();
    placement.landscape = landscape;
    placement.portrait = portrait;
}

ui::Button& Bind(ui::Button& button, MainScene& home, Action action) {
    button.onClick.Add(&home, action);
    return button;
}

// A round button with an icon and a short caption under it.
ui::Button& RoundButton(UiBuilder& b, GameObject& parent, const std::string& name, Vector2 anchor,
                        Vector2 position, Color color, HudIcon icon, const std::string& caption) {
    // The caption is a child of the button, so it moves along when the orientation changes; it is
    // 20 wider than the button and hangs below its lower edge.
    ui::Button& button = b.Button(parent, name, anchor, position, {kButton, kButton}, color, icon);
    GameObject& label =
        b.Text(button.gameObject(), "caption", caption, 24, kBottom, {0, -14}, {kButton + 20, 34});
    label.GetComponent<ui::Text>()->outlineWidth = 3;
    return button;
}

// The sky and hills, which HomeWorld paints in the colours of the next level's world.
void BuildBackground(UiBuilder& b, GameObject& canvas, HomeWorld& world) {
    // The backdrop images give up pointer hits, since they are scenery behind the controls. Their
    // white is a placeholder until HomeWorld paints them.
    ui::Image& sky = UiBuilder::Fill(b.Stretched(canvas, "sky"), Color::White(), 0);
    sky.raycastTarget = false;
    world.m_sky = &sky;
    GameObject& low = b.Stretched(canvas, "sky-low");
    ui::RectTransform::Of(low).SetAnchors({0, 0}, {1, 0.55f});
    ui::Image& skyLow = UiBuilder::Fill(low, Color::White(), 0);
    skyLow.raycastTarget = false;
    world.m_skyLow = &skyLow;
    // The numbers are fractions of the canvas: the first hill runs from -0.2 to 0.7 across and
    // from -0.05 to 0.29 up, so its left and lower edges lie off screen. The far hills come first,
    // so the near one is drawn over them.
    for (auto [x, y, w, far] :
         {std::tuple{-0.2f, -0.05f, 0.9f, true}, std::tuple{0.45f, -0.08f, 0.8f, true},
          std::tuple{0.05f, -0.14f, 1.1f, false}}) {
        GameObject& hill = b.Stretched(canvas, "hill");
        ui::RectTransform::Of(hill).SetAnchors({x, y}, {x + w, y + 0.34f});
        ui::Image& image = UiBuilder::Fill(hill, Color::White(), 400);
        image.raycastTarget = false;
        (far ? world.m_farHills : world.m_nearHills).push_back(&image);
    }
    // Called once the images are stored, since Show skips what is still null. The badge is made
    // later, in BuildCounters, so this call paints the sky and hills and the badge waits for the
    // next Show.
    world.Show(World::Meadow);
}

// Hidden buttons for the level jump: left, top centre, right.
void BuildCheatButtons(UiBuilder& b, GameObject& canvas, PopupManager& popups) {
    struct Spot {
        const char* name;
        Vector2 anchor;
        void (PopupManager::*action)();
    };
    for (const Spot& spot : {Spot{"cheat-left", kBottomLeft, &PopupManager::CheatLeftOnclick},
                             Spot{"cheat-center", kTop, &PopupManager::CheatCenterOnclick},
                             Spot{"cheat-right", kBottomRight, &PopupManager::CheatRightOnclick}}) {
        // The fill is fully transparent, which leaves a 140 by 140 touch area with nothing to see.
        GameObject& object = b.Node(canvas, spot.name, spot.anchor, {}, {kButton, kButton});
        UiBuilder::Fill(object, Color::Clear(), 0);
        auto& button = object.AddComponent<ui::Button>();
        button.onClick.Add(&popups, spot.action);
        button.navigable = false;  // hidden from the keys too
    }
}

void BuildCounters(UiBuilder& b, GameObject& panel, MainScene& home, HomeWorld& world) {
    GameObject& frame =
        b.Node(panel, "avatar", kTopLeft, {kHomeMargin, -kHomeMargin}, {kButton, kButton});
    UiBuilder::Fill(frame, HudStyle::kPanel, kButton / 2);
    GameObject& avatar = b.Node(frame, "image", kCentre, {}, {128, 128});
    home.m_avatar = &UiBuilder::Picture(avatar, HudIcons::Ball());

    GameObject& hearts = b.Node(panel, "hearts", kTopLeft,
                                {kHomeMargin + kButton + 12, -kHomeMargin - 8}, {170, 68});
    UiBuilder::Fill(hearts, HudStyle::kPill, 34);
    UiBuilder::Picture(b.Node(hearts, "icon", kLeft, {6, 0}, {60, 60}),
                       HudIcons::Get(HudIcon::Heart));
    home.m_textHeart =
        &UiBuilder::Label(b.Node(hearts, "text", kRight, {-16, 0}, {90, 50}), "0", 36);

    GameObject& keys =
        b.Node(panel, "keys", kTopLeft, {kHomeMargin + kButton + 20, -kHomeMargin - 84}, {170, 52});
    // The slots are 54 apart and 48 wide, so the third ends at 108 + 48 = 156 inside the 170-wide
    // row. MainScene::OnUpdateKey goes through the row's children by index, so another image added
    // here would be counted as a slot.
    for (int i = 0; i < 3; ++i)
        UiBuilder::Picture(
            b.Node(keys, "key-" + std::to_string(i), kLeft, {54.0f * i, 0}, {48, 48}),
            HudIcons::TreasureSlot(false));
    home.m_objectKeys = &keys;
    // Index 0 is the collected key and index 1 the empty slot; OnUpdateKey picks by these
    // positions.
    home.m_spriteKeys = {HudIcons::TreasureSlot(true), HudIcons::TreasureSlot(false)};

    GameObject& coins =
        b.Node(panel, "coins", kTopRight, {-kHomeMargin, -kHomeMargin - 8}, {240, 68});
    UiBuilder::Fill(coins, HudStyle::kPill, 34);
    GameObject& coinIcon = b.Node(coins, "icon", kLeft, {6, 0}, {60, 60});
    UiBuilder::Picture(coinIcon, HudIcons::Get(HudIcon::Coin));
    home.m_coinCompleteFinishPos = &ui::RectTransform::Of(coinIcon);
    home.m_textCoin =
        &UiBuilder::Label(b.Node(coins, "text", kRight, {-16, 0}, {160, 50}), "0", 36);

    // The level label with the boss progress under it.
    GameObject& level = b.Node(panel, "level", kTop, {0, -kHomeMargin}, kLevelFrameSize);
    // The label drops to a second row in portrait because the first has no room: on a 720-wide
    // canvas it would span 170 to 550, while the hearts end at 20 + 140 + 12 + 170 = 342 and the
    // coins begin at 720 - 20 - 240 = 460. At 1280 wide it spans 450 to 830 and clears both, as
    // the coins begin at 1020.
    Place(level, {0, -kHomeMargin}, {0, -190});
    UiBuilder::Fill(level, HudStyle::kPill, 30);
    home.m_textLevel =
        &UiBuilder::Label(b.Node(level, "text-level", kTop, {0, -8}, {340, 52}), "Level 1", 40);
    GameObject& bar = b.Node(level, "boss-progress", kBottom, {-20, 18}, {280, 26});
    UiBuilder::Fill(bar, HudStyle::kBarBack, 13);
    GameObject& fill = b.Stretched(bar, "fill", 4);
    UiBuilder::Fill(fill, HudStyle::kRed, 9).raycastTarget = false;
    auto& slider = bar.AddComponent<ui::Slider>();
    slider.SetFillRect(&ui::RectTransform::Of(fill));
    slider.SetValue(0);
    home.m_levelProgress = &slider;
    UiBuilder::Picture(b.Node(level, "boss", kBottomRight, {-12, 6}, {52, 52}),
                       HudIcons::Get(HudIcon::Star));
    // The next level's world on a badge across the label's lower edge.
    GameObject& badge = b.Node(level, "world", kBottom, kCentre, {0, -2}, {168, 34});
    world.m_badge = &UiBuilder::Fill(badge, Color::White(), 17);
    world.m_badgeText = &UiBuilder::Label(b.Stretched(badge, "text"), "", 24);
}

void BuildButtons(UiBuilder& b, GameObject& panel, MainScene& home) {
    struct Entry {
        const char* name;
        Vector2 anchor;
        float x, y;
        Color color;
        HudIcon icon;
        const char* caption;
        Action action;
    };
    const float left = kHomeMargin, right = -kHomeMargin;
    const Entry entries[] = {
        {"button-store", kLeft, left, 100, HudStyle::kOrange, HudIcon::Bag, "STORE",
         &MainScene::ShopOnclick},
        {"button-daily-reward", kLeft, left, -70, HudStyle::kRed, HudIcon::Gift, "DAILY",
         &MainScene::DailyRewardOnclick},
        {"button-lucky-spin", kLeft, left, -240, HudStyle::kBlue, HudIcon::Wheel, "SPIN",
         &MainScene::LuckySpinOnclick},
        {"button-leaderboard", kRight, right, 100, HudStyle::kBlue, HudIcon::Trophy, "TOP",
         &MainScene::TopOnclick},
        {"button-ads-heart", kRight, right, -70, HudStyle::kGreen, HudIcon::Heart, "+1",
         &MainScene::HeartAdsOnclick},
        {"button-ads-coin", kRight, right, -240, HudStyle::kGreen, HudIcon::Coin, "+500",
         &MainScene::CoinAdsOnclick},
    };
    for (const Entry& e : entries) {
        ui::Button& button =
            RoundButton(b, panel, e.name, e.anchor, {e.x, e.y}, e.color, e.icon, e.caption);
        // In portrait the column goes up by 140 to clear the result card, whose top is at 80 + 320
        // = 400. The lowest button then has its lower edge at 640 - 100 - 70 = 470; without the
        // shift it would be at 330, behind the card.
        Place(button.gameObject(), {e.x, e.y}, {e.x, e.y + 140});
        Bind(button, home, e.action);
        // The extras are chosen by icon, not by name. A second row with the Bag or Wheel icon
        // would overwrite the pointer stored by the first, and a Heart or Coin row gets the video
        // badge, which fits the two actions here that ask for a video.
        if (e.icon == HudIcon::Bag)
            home.m_shop = &ObjectSkeletons::Add(button.gameObject(), "home-shop");
        if (e.icon == HudIcon::Wheel)
            home.m_textTimeLuckySpin = &UiBuilder::Label(
                b.Node(button.gameObject(), "text-time", kBottom, {0, -46}, {kSpinTimeWidth, 30}),
                "", 24, kGold);
        if (e.icon == HudIcon::Heart || e.icon == HudIcon::Coin)
            UiBuilder::Picture(b.Node(button.gameObject(), "video", kTopRight, {6, 6}, {52, 52}),
                               HudIcons::Get(HudIcon::Video));
    }
    ui::Button& skip = RoundButton(b, panel, "button-ads-skip-level", kBottom, {260, kPlayBottom},
                                   HudStyle::kOrange, HudIcon::Skip, "SKIP");
    // Beside play in landscape; above its right end in portrait, clear of the result card's edge.
    Place(skip.gameObject(), {260, kPlayBottom}, {250, 250});
    Bind(skip, home, &MainScene::SkipLevelOnclick);
    // The skin changer beside the ball in landscape, under it in portrait, between the side
    // buttons and their captions (the lucky spin's time the widest), smaller on a narrow screen.
    GameObject& changer =
        StoreUiBuilder::BuildChangeSkinUI(b, panel, kCentre, {305, 60}).gameObject();
    Place(changer, {305, 60}, {0, -170});
    // 20 + 70 is the distance from the screen edge to the middle of a side button, and the spin
    // time reaches another 90 inwards, so with a gap of 12 the margin comes to 192.
    changer.AddComponent<UiFitWidth>().m_margin =
        kHomeMargin + kButton / 2 + kSpinTimeWidth / 2 + 12;
    home.m_trySkinUi = &changer;
}

void BuildBall(UiBuilder& b, GameObject& canvas, MainScene& home) {
    GameObject& ball = b.Node(canvas, "ball", kCentre, kBallAt, {kBallSize, kBallSize});
    Place(ball, kBallAt, kBallAtPortrait);
    auto& animation = ObjectSkeletons::Add(ball, "ball");
    ball.AddComponent<BallUi>().m_ball = &animation;
    // The picture is a child because HomeBallPicture moves and squashes it: the ball object itself
    // keeps its place, and the closing mask, which is centred on the ball object, does not depend
    // on the bounce.
    GameObject& picture = b.Node(ball, "picture", kCentre, {}, {kBallSize, kBallSize});
    auto& look = ball.AddComponent<HomeBallPicture>();
    look.animation = &animation;
    look.image = &UiBuilder::Picture(picture, nullptr);
    home.m_ball = &animation;

    SkeletonAnimation& effect = b.Effect(ball, "effect-win", kCentre, {}, kBallSize * 1.6f);
    home.m_effectWin = &effect;
}

// The card of a result: a coloured ribbon with the title over a light panel.
GameObject& ResultCard(UiBuilder& b, GameObject& canvas, const char* name, const char* title,
                       Color ribbon) {
    // In landscape the card rests 20 above the bottom, so a button placed 16 up inside it sits at
    // 36, level with kPlayBottom.
    GameObject& card = b.Node(canvas, name, kBottom, {0, kHomeMargin}, kResultCardSize);
    Place(card, {0, kHomeMargin}, {0, 80});
    UiBuilder::Fill(card, HudStyle::kPanel, 40);
    GameObject& head = b.Node(card, "title", kTop, {0, 0}, {kResultCardSize.x, 86});
    UiBuilder::Fill(head, ribbon, 40).raycastTarget = false;
    UiBuilder::Label(head, title, 50);
    card.SetActive(false);
    return card;
}

// A text button: a large touch target with a small grey caption.
ui::Button& TextButton(UiBuilder& b, GameObject& parent, const char* name, const char* caption,
                       Vector2 anchor, Vector2 position) {
    // The clear fill makes the whole object the thing to press, 140 high like the other buttons,
    // and not just the 50-high caption.
    GameObject& object = b.Node(parent, name, anchor, position, {260, kButton});
    UiBuilder::Fill(object, Color::Clear(), 0);
    UiBuilder::Label(b.Node(object, "text", kCentre, {}, {250, 50}), caption, 32, HudStyle::kGrey,
                     false);
    return object.AddComponent<ui::Button>();
}

// MainScene looks up the reward text and the buttons of this card by their names, and a failed
// lookup is skipped in silence, so a renamed child would just stop changing.
void BuildComplete(UiBuilder& b, GameObject& canvas, MainScene& home) {
    GameObject& card = ResultCard(b, canvas, "level-complete", "LEVEL COMPLETE!", HudStyle::kGreen);
    GameObject& reward = b.Node(card, "level-reward", kTop, {0, -90}, {400, 68});
    GameObject& icon = b.Node(reward, "icon", kLeft, {60, 0}, {68, 68});
    UiBuilder::Picture(icon, HudIcons::Get(HudIcon::Coin));
    home.m_coinCompletePos = &ui::RectTransform::Of(icon);
    UiBuilder::Label(b.Node(reward, "text-level-value", kLeft, {146, 0}, {220, 70}), "0", 56, kGold)
        .alignment = TextAlign::Left;

    // The free and the video offer share one corner, as ShowLevelComplete shows at most one of
    // them.
    ui::Button& free = b.Button(card, "button-x2-reward", kBottomRight, {-24, 16}, {330, kButton},
                                HudStyle::kGreen, HudIcon::Coin, "x2 FREE");
    Bind(free, home, &MainScene::X2FreeLevelRewardOnclick);
    GameObject& hand = b.Node(free.gameObject(), "hand", kBottom, kTop, {40, 30}, {96, 96});
    UiBuilder::Picture(hand, HudIcons::Get(HudIcon::Hand));
    ui::Button& video = b.Button(card, "button-x2-reward-ads", kBottomRight, {-24, 20},
                                 {330, kButton}, HudStyle::kOrange, HudIcon::Video, "x2");
    Bind(video, home, &MainScene::X2LevelRewardOnclick);
    ui::Button& noThanks =
        TextButton(b, card, "text-nothanks", "No, thanks", kBottomLeft, {24, 16});
    // Bound here: leaving the doubling offer starts the next level.
    Bind(noThanks, home, &MainScene::PlayOnclick);
    noThanks.gameObject().SetActive(false);
    home.m_objComplete = &card;

    // The reward coins scatter over this area before they fly to the counter. It has the ball's
    // position and height, and it is made on the canvas after the card so that the coins are drawn
    // over the card.
    GameObject& holder = b.Node(canvas, "coin-holder", kCentre, kBallAt, {520, kBallSize});
    Place(holder, kBallAt, kBallAtPortrait);
    home.m_coinCompleteHolder = &ui::RectTransform::Of(holder);
}

void BuildFail(UiBuilder& b, GameObject& canvas, MainScene& home) {
    GameObject& card = ResultCard(b, canvas, "level-fail", "LEVEL FAILED", HudStyle::kRed);
    b.Text(card, "text", "So close! Give it another go.", 34, kTop, {0, -98}, {600, 56},
           HudStyle::kInk, false);
    // Retry runs the same action as play. MainScene moves the focus here after a loss by looking
    // for the name button-retry.
    Bind(b.Button(card, "button-retry", kBottomRight, {-24, 16}, {330, kButton}, HudStyle::kGreen,
                  HudIcon::Restart, "RETRY"),
         home, &MainScene::PlayOnclick);
    Bind(b.Button(card, "button-skip-level", kBottomLeft, {24, 16}, {270, kButton},
                  HudStyle::kOrange, HudIcon::Video, "SKIP"),
         home, &MainScene::SkipLevelOnclick);
    home.m_objFail = &card;
}

// The flight routines in MainScene look up icon as the starting point of the copies and valueName
// as the text to fill, so both names matter.
GameObject& BonusPanel(UiBuilder& b, GameObject& canvas, const char* name, HudIcon icon,
                       const char* valueName) {
    GameObject& panel = b.Node(canvas, name, kCentre, kBallAt, {300, 120});
    UiBuilder::Fill(panel, HudStyle::kPill, 40);
    UiBuilder::Picture(b.Node(panel, "icon", kLeft, {20, 0}, {90, 90}), HudIcons::Get(icon));
    UiBuilder::Label(b.Node(panel, valueName, kRight, {-24, 0}, {160, 80}), "+0", 60, kGold);
    panel.SetActive(false);
    return panel;
}

// Returns a function that builds one icon when called, so MainScene can make a fresh copy for each
// coin or heart in flight. The icon is captured by value, as the function is kept after this call
// has returned. Anchor and pivot are both the centre, so a copy's position counts from the middle
// of its parent, as the scatter in CreateCompleteCoin expects.
Prefab IconTemplate(HudIcon icon) {
    return [icon](Scene& scene, GameObject* parent) -> GameObject& {
        UiBuilder b(scene);
        GameObject& copy = b.Node(parent, "coin", kCentre, kCentre, {}, {64, 64});
        UiBuilder::Picture(copy, HudIcons::Get(icon));
        return copy;
    };
}

void BuildNotices(UiBuilder& b, GameObject& canvas, MainScene& home) {
    home.m_bonusCoin = &BonusPanel(b, canvas, "bonus-coin", HudIcon::Coin, "text-coin-value");
    home.m_bonusHeart = &BonusPanel(b, canvas, "bonus-heart", HudIcon::Heart, "text-heart-value");
    home.m_coinTemplate = IconTemplate(HudIcon::Coin);
    home.m_heartTemplate = IconTemplate(HudIcon::Heart);

    // Rests just above the top edge; drops into view.
    GameObject& notice = b.Node(canvas, "no-video-ads", kTop, kBottom, {0, 20}, {680, 84});
    UiBuilder::Fill(notice, HudStyle::kInk.WithAlpha(0.92f), 30).raycastTarget = false;
    b.Text(notice, "text", GameConstant::MESSAGE_NO_ADS, 26, kCentre, {}, {640, 70});
    notice.SetActive(false);
    home.m_noVideoAds = &notice;
}

void BuildMask(UiBuilder& b, GameObject& canvas, MainScene& home) {
    GameObject& mask = b.Stretched(canvas, "mask");
    auto& cutout = mask.AddComponent<CutoutMaskUI>();
    cutout.color = HudStyle::kIris;
    GameObject& hole = b.Node(mask, "hole", kCentre, {}, {0, 0});  // put on the ball by play
    // The cutout and MainScene share this one rectangle: PlayOnclick moves and shrinks it through
    // m_mask, and the hole goes with it.
    cutout.hole = &ui::RectTransform::Of(hole);
    mask.SetActive(false);
    home.m_maskObject = &mask;
    home.m_mask = cutout.hole;
}

}  // namespace

void BuildHomeScene(Scene& scene) {
    UiBuilder b(scene);
    GameObject& root = scene.CreateObject("Canvas");
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.referenceResolution = {1280, 720};
    root.AddComponent<OrientationCanvas>();  // a wide window keeps the layout's height
    auto& home = root.AddComponent<MainScene>();
    auto& world = root.AddComponent<HomeWorld>();
    home.m_world = &world;
    auto& popups = scene.CreateObject("PopupManager", &root).AddComponent<PopupManager>();
    // Keys and gamepads work the home's buttons; each popup takes them while it is open.
    home.m_focus = &root.AddComponent<ui::FocusNavigator>();
    home.m_focus->spacePresses = true;

    // Drawn in this order: the backdrop, the hidden buttons, the ball, the home panel, the
    // result cards and the play button over them, the bonus panels, the popups, the notice and
    // the closing circle over everything.
    BuildBackground(b, root, world);
    BuildCheatButtons(b, root, popups);
    BuildBall(b, root, home);
    // MainScene switches this panel off as a whole while a popup is open, so the counters and side
    // buttons go away with one call.
    GameObject& panel = b.Stretched(root, "main-panel");
    home.m_mainPanel = &panel;
    BuildCounters(b, panel, home, world);
    BuildButtons(b, panel, home);
    BuildStorageNotice(b, root);
    BuildComplete(b, root, home);
    BuildFail(b, root, home);
    // Play hangs on the canvas, not on the main panel, so it can be drawn over the cards, and
    // hiding the panel does not hide it.
    ui::Button& play = b.Button(root, "button-play", kBottom, {0, kPlayBottom}, {340, kButton},
                                HudStyle::kGreen, HudIcon::Right, "PLAY");
    Place(play.gameObject(), {0, kPlayBottom}, {0, 80});
    home.m_buttonPlay = &Bind(play, home, &MainScene::PlayOnclick).gameObject();
    BuildNotices(b, root, home);
    BuildHomePopups(b, root, popups);
    BuildMask(b, root, home);

    // The busy overlay while an advert is being shown.
    GameObject& overlay = b.Stretched(root, "CircleLoading");
    GameObject& fader = b.Stretched(overlay, "Fader");
    UiBuilder::Fill(fader, HudStyle::kBackdrop, 0);
    UiBuilder::Label(b.Node(fader, "text", kCentre, {}, {400, 60}), "Loading...", 40);
    fader.SetActive(false);
    // The script sits on the overlay and switches its child, so the object that listens and runs
    // the timer stays active while the fader is hidden.
    overlay.AddComponent<CircleLoading>().m_fader = &fader;
}

}  // namespace bopli
