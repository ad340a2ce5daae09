// The lucky wheel, its buttons and its result panel, in the shared popup frame.
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/PopupLuckySpin.h"
#include "game/ui/HudStyle.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/UiBuilder.h"

namespace bopli {

using namespace UiAnchors;

namespace {

constexpr Vector2 kLuckySpinPanelSize{640, 660};
constexpr float kWheelSize = 380;
// Shared by the markers and the arrow's area: both must lie at the same distance from the centre,
// or no marker would meet the arrow.
constexpr float kMarkerRadius = 130;
constexpr float kMarkerSize = 56;
// Alternate around the wheel; with an even number of segments the last and the first differ as
// well.
constexpr Color kSegmentColors[] = {Color::Hex(0xFF8A3D), Color::Hex(0xFFC83D)};
constexpr Color kRim = Color::Hex(0x8E44AD);

// Only the look of a segment. What it pays is set by the prize table in the popup's logic, so a
// changed amount has to be changed in both.
struct SegmentArt {
    HudIcon icon;
    const char* caption;
};

// The prize keys "1" to "10" clockwise from the top, as the prize table names them.
constexpr SegmentArt kSegments[PopupLuckySpin::kSegments] = {
    {HudIcon::Coin, "100"}, {HudIcon::Heart, "1"},    {HudIcon::Coin, "200"}, {HudIcon::Heart, "2"},
    {HudIcon::Coin, "100"}, {HudIcon::Gift, "500+2"}, {HudIcon::Coin, "500"}, {HudIcon::Heart, "1"},
    {HudIcon::Coin, "100"}, {HudIcon::Bag, "SKIN"},
};

// Segment i spans 36 degrees centred i steps clockwise from the top; its marker, named by the
// prize key, is the area the arrow meets.
void BuildWheel(UiBuilder& b, GameObject& wheel, PopupLuckySpin& popup) {
    for (int i = 0; i < PopupLuckySpin::kSegments; ++i) {
        GameObject& slice = b.Node(wheel, "slice", kCentre, {}, {kWheelSize - 24, kWheelSize - 24});
        // The corner radius is half the side, (380 - 24) / 2 = 178, which makes the square a disc;
        // the radial fill then leaves a tenth of it.
        ui::Image& pie = UiBuilder::Fill(slice, kSegmentColors[i % 2], (kWheelSize - 24) / 2);
        pie.fillMethod = ui::FillMethod::Radial360;
        pie.fillAmount = 1.0f / PopupLuckySpin::kSegments;
        pie.raycastTarget = false;
        // The half step puts a slice's middle, not its edge, on its marker: slice 0 is turned by
        // 18 degrees, slice 1 by -18, slice 2 by -54.
        slice.transform().SetLocalRotation(PopupLuckySpin::kSegmentDegrees * (0.5f - i));
    }
    // A second pass, so that the markers come after all slices and none is covered by a
    // neighbour's slice.
    for (int i = 0; i < PopupLuckySpin::kSegments; ++i) {
        // Angles run anticlockwise from the right, hence 90 minus the steps: i = 0 gives 90
        // degrees and the point (0, 130), i = 1 gives 54 degrees and about (76, 105).
        const float radians = (90 - PopupLuckySpin::kSegmentDegrees * i) * 3.14159265f / 180;
        const Vector2 at{kMarkerRadius * std::cos(radians), kMarkerRadius * std::sin(radians)};
        GameObject& marker =
            b.Node(wheel, std::to_string(i + 1), kCentre, at, {kMarkerSize, kMarkerSize});
        // Leans each marker outwards, so it stands upright once the wheel has brought it to the
        // top.
        marker.transform().SetLocalRotation(-PopupLuckySpin::kSegmentDegrees * i);
        UiBuilder::Picture(b.Node(marker, "icon", kCentre, {0, 8}, {48, 48}),
                           HudIcons::Get(kSegments[i].icon));
        b.Text(marker, "caption", kSegments[i].caption, 20, kBottom, {0, -20}, {90, 26});
        popup.m_rewards.push_back(&marker);
    }
}

// The name matters for direct children of "content": ShowResult finds an icon by it to show or
// hide it.
GameObject& Icon(UiBuilder& b, GameObject& content, const char* name, HudIcon icon,
                 Vector2 position = {}, float size = 110) {
    GameObject& object = b.Node(content, name, kTop, position, {size, size});
    UiBuilder::Picture(object, HudIcons::Get(icon));
    return object;
}

// Lays the result panel over the whole content area. The names "content" and "icon-..." are looked
// up by ShowResult. All the icons are left active here, because ShowResult hides them before it
// shows one.
void BuildResult(UiBuilder& b, GameObject& parent, PopupLuckySpin& popup) {
    GameObject& result = b.Stretched(parent, "result");
    UiBuilder::Fill(result, HudStyle::kBackdrop, 24);
    GameObject& content = b.Node(result, "content", kCentre, {}, {520, 460});
    UiBuilder::Fill(content, HudStyle::kPanel, 32);
    Icon(b, content, "icon-coin", HudIcon::Coin, {0, -24});
    Icon(b, content, "icon-coin-big", HudIcon::Coin, {0, -10}, 150);
    Icon(b, content, "icon-heart", HudIcon::Heart, {0, -24});
    Icon(b, content, "icon-heart-big", HudIcon::Heart, {0, -10}, 150);
    // Two pictures of 110 side by side in a node of 220, centred at -55 and 55. The node is
    // switched as a whole, so the inner names are not looked up.
    GameObject& both = b.Node(content, "icon-coin-heart", kTop, {0, -24}, {220, 110});
    Icon(b, both, "coin", HudIcon::Coin, {-55, 0});
    Icon(b, both, "heart", HudIcon::Heart, {55, 0});
    // Has no picture of its own; ShowAvatar is given the image when a skin is won.
    UiBuilder::Picture(b.Node(content, "icon-skin", kTop, {0, -24}, {130, 130}), nullptr);
    popup.m_textResult =
        b.Text(content, "text", "", 36, kCentre, {0, 0}, {480, 140}, HudStyle::kInk, false)
            .GetComponent<ui::Text>();
    ui::Button& x2 = b.Button(content, "button-x2", kBottom, {-120, 24}, {220, 96},
                              HudStyle::kOrange, HudIcon::Video, "X2");
    x2.onClick.Add(&popup, &PopupLuckySpin::X2RewardOnclick);
    // Declining only closes the panel, just like "GOT IT", since the prize has already been
    // credited.
    ui::Button& noThanks = b.Button(content, "button-no-thanks", kBottom, {120, 24}, {220, 96},
                                    HudStyle::kGrey, HudIcon::Close, "NO");
    noThanks.onClick.Add(&popup, &PopupLuckySpin::GotOnclick);
    // Centred, it covers x from -120 to 120 and overlaps both other buttons, so ShowResult shows
    // either the pair or this one.
    ui::Button& got = b.Button(content, "button-got", kBottom, {0, 24}, {240, 96}, HudStyle::kGreen,
                               HudIcon::Right, "GOT IT");
    got.onClick.Add(&popup, &PopupLuckySpin::GotOnclick);
    popup.m_result = &result;
    popup.m_buttonX2Reward = &x2.gameObject();
    popup.m_buttonNoThank = &noThanks.gameObject();
    popup.m_buttonGot = &got.gameObject();
    result.SetActive(false);
}

}  // namespace

PopupLuckySpin& BuildPopupLuckySpin(UiBuilder& b, GameObject& canvas) {
    auto& popup = BuildPopupFrame<PopupLuckySpin>(
        b, canvas, "popup-lucky-spin", PopupType::LuckySpin, "LUCKY SPIN", kLuckySpinPanelSize);
    GameObject& content = *popup.m_content;
    // The rim stands still and only its child "wheel" turns. The hub, the arrow and the arrow's
    // area belong to the rim and so keep their place during a spin.
    GameObject& rim = b.Node(content, "rim", kTop, {0, 0}, {kWheelSize, kWheelSize});
    UiBuilder::Fill(rim, kRim, kWheelSize / 2).raycastTarget = false;
    popup.m_spin = &b.Node(rim, "wheel", kCentre, {}, {kWheelSize, kWheelSize});
    BuildWheel(b, *popup.m_spin, popup);
    UiBuilder::Fill(b.Node(rim, "hub", kCentre, {}, {70, 70}), kRim, 35).raycastTarget = false;

    GameObject& arrow = b.Node(rim, "arrow", kTop, {0, 22}, {36, 60});
    UiBuilder::Fill(arrow, HudStyle::kRed, 12).raycastTarget = false;
    // The area that decides the prize, apart from the arrow's picture. It is centred where the top
    // marker stops and is 24 wide, reaching 12 to each side; the next marker's centre is about 76
    // away, so only one marker can meet it.
    popup.m_arrow = &b.Node(rim, "arrow-area", kCentre, {0, kMarkerRadius}, {24, 24});

    popup.m_buttonSpin = &b.Button(content, "button-spin", kBottom, {0, 0}, {280, 100},
                                   HudStyle::kGreen, HudIcon::Wheel, "SPIN");
    popup.m_buttonSpin->onClick.Add(&popup, &PopupLuckySpin::SpinOnclick);
    // A child of the spin button, so the count disappears with it when the advert button takes
    // over.
    GameObject& badge =
        b.Node(popup.m_buttonSpin->gameObject(), "badge", kTopRight, {16, 16}, {76, 44});
    UiBuilder::Fill(badge, HudStyle::kRed, 22).raycastTarget = false;
    popup.m_textSpinCount =
        b.Text(badge, "count", "(0)", 26, kCentre, {}, {70, 40}).GetComponent<ui::Text>();
    // Same place as the spin button; OnUpdateSpin decides which of the two is visible.
    popup.m_buttonSpinAds = &b.Button(content, "button-spin-ads", kBottom, {0, 0}, {280, 100},
                                      HudStyle::kOrange, HudIcon::Video, "FREE SPIN");
    popup.m_buttonSpinAds->onClick.Add(&popup, &PopupLuckySpin::SpinAdsOnclick);
    // Built last, so the result lies over the wheel and the spin buttons.
    BuildResult(b, content, popup);
    return popup;
}

}  // namespace bopli
