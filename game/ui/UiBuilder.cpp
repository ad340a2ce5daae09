/*
 * Assembles interface objects from a few primitives. Node and Stretched create an object and set
 * its rect; Fill, Picture and Label add one visible component to an object that exists already.
 * Text, Button, Panel, Switch and Effect combine these into finished controls. Panel and Effect
 * hand back objects that are still inactive, so the caller has to activate them.
 */
#include "game/ui/UiBuilder.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/ObjectSkeletons.h"
#include "game/ui/HudBurst.h"
#include "game/ui/HudStyle.h"

namespace bopli {

using namespace UiAnchors;

namespace {

// Upper limits that stop the icon and caption from growing with the height of a captioned button.
// Buttons without a caption ignore them.
constexpr float kMaxCaptionIcon = 72;
constexpr float kMaxCaptionSize = 44;

}  // namespace

GameObject& UiBuilder::Node(GameObject* parent, const std::string& name, Vector2 anchor,
                            Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject& object = m_scene.CreateObject(name, parent);
    auto& rt = ui::RectTransform::Of(object);
    // With both anchors on one point the rect does not stretch with its parent, so sizeDelta is
    // the plain size.
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = pivot;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return object;
}

GameObject& UiBuilder::Stretched(GameObject& parent, const std::string& name, float inset) {
    GameObject& object = m_scene.CreateObject(name, &parent);
    auto& rt = ui::RectTransform::Of(object);
    rt.SetAnchors({0, 0}, {1, 1});
    // The upper offsets are negative because they count from the parent's top right corner: an
    // inset of 10 in a 200x100 parent leaves 180x80.
    rt.SetOffsets({inset, inset}, {-inset, -inset});
    return object;
}

ui::Image& UiBuilder::Fill(GameObject& object, Color color, float cornerRadius) {
    auto& image = object.AddComponent<ui::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

ui::Image& UiBuilder::Picture(GameObject& object, std::shared_ptr<const Sprite> sprite,
                              Color tint) {
    auto& image = object.AddComponent<ui::Image>();
    image.sprite = std::move(sprite);
    image.color = tint;
    image.preserveAspect = true;
    // Pictures sit on top of buttons, so they must let the pointer through to the control beneath.
    image.raycastTarget = false;
    return image;
}

ui::Text& UiBuilder::Label(GameObject& object, std::string text, float size, Color color,
                           bool outlined) {
    auto& label = object.AddComponent<ui::Text>();
    label.text = std::move(text);
    label.font = kBoldFont;
    label.fontSize = size;
    label.color = color;
    label.raycastTarget = false;
    // Unoutlined labels keep the component's own outline and shadow settings.
    if (outlined) {
        label.outlineWidth = 2;
        label.outlineColor = HudStyle::kInk;
        label.shadowColor = HudStyle::kInk.WithAlpha(0.5f);
    }
    return label;
}

GameObject& UiBuilder::Text(GameObject& parent, const std::string& name, std::string text,
                            float size, Vector2 anchor, Vector2 position, Vector2 box, Color color,
                            bool outlined) {
    GameObject& object = Node(parent, name, anchor, position, box);
    Label(object, std::move(text), size, color, outlined);
    return object;
}

ui::Button& UiBuilder::Button(GameObject& parent, const std::string& name, Vector2 anchor,
                              Vector2 position, Vector2 size, Color color, HudIcon icon,
                              const std::string& caption) {
    GameObject& object = Node(parent, name, anchor, position, size);
    // Half the shorter side as radius gives fully round ends, and a circle when the button is
    // square.
    Fill(object, color, std::min(size.x, size.y) / 2);
    const float side = std::min(size.x, size.y) * 0.7f;
    // Without a caption the icon is centred at 70% of the shorter side: 70 units on a 100x100
    // button.
    if (caption.empty()) {
        Picture(Node(object, "icon", kCentre, {}, {side, side}), HudIcons::Get(icon));
    } else {
        // Tall buttons keep a modest icon and caption; a long caption shrinks to fit.
        const float iconSide = std::min(side, kMaxCaptionIcon);
        // The margin is used three times across the width: before the icon, between icon and text,
        // and after the text. A 300x100 button has margin 20 and icon 70, which leaves 300 - 90 -
        // 40 = 170 for the text.
        const float margin = size.y * 0.2f;
        Picture(Node(object, "icon", kLeft, {margin, 0}, {iconSide, iconSide}),
                HudIcons::Get(icon));
        const float left = margin + iconSide;
        // The font follows the height up to the cap: 100 high gives 40, while 200 high would give
        // 80 and is held to 44.
        const float fontSize = std::min(size.y * 0.4f, kMaxCaptionSize);
        ui::Text& text = Label(
            Node(object, "text", kRight, {-margin, 0}, {size.x - left - 2 * margin, size.y * 0.7f}),
            caption, fontSize);
        // The caption stays on one line and shrinks instead, from the full size down to half of
        // it, such as 40 to 20.
        text.wrap = false;
        text.bestFit = true;
        text.maxFontSize = fontSize;
        text.minFontSize = fontSize / 2;
    }
    return object.AddComponent<ui::Button>();
}

GameObject& UiBuilder::Panel(GameObject& parent, const std::string& name, Vector2 cardSize,
                             const std::string& title) {
    GameObject& panel = Stretched(parent, name);
    Fill(panel, HudStyle::kBackdrop, 0);  // takes the pointer: what lies below is blocked
    GameObject& card = Node(panel, "card", kCentre, {}, cardSize);
    Fill(card, HudStyle::kPanel, 36);
    // The heading is 120 narrower than the card, 60 on each side, which keeps it clear of the
    // corners.
    Text(card, "heading", title, 48, kTop, {0, -24}, {cardSize.x - 120, 64}, HudStyle::kInk, false);
    // Keys and gamepads work its buttons; backing out presses its close button.
    panel.AddComponent<ui::FocusNavigator>().onBack = [&card] {
        // The button is looked up by name when the player backs out, because the caller adds it to
        // the card after Panel returns. It must be a direct child of the card named
        // "button-close"; without one, backing out does nothing.
        Transform* close = card.transform().Find("button-close");
        if (auto* button = close ? close->gameObject().GetComponent<ui::Button>() : nullptr)
            button->Submit();
    };
    panel.SetActive(false);
    return panel;
}

// Takes only an object made by Panel, since the child named "card" is assumed to exist. Controls
// belong on this card, not on the panel around it.
GameObject& UiBuilder::CardOf(GameObject& panel) {
    return panel.transform().Find("card")->gameObject();
}

ui::Toggle& UiBuilder::Switch(GameObject& parent, const std::string& name, Vector2 position,
                              const std::string& caption) {
    constexpr Vector2 kSize{150, 64};
    GameObject& object = Node(parent, name, kCentre, position, kSize);
    Fill(object, HudStyle::kGrey, kSize.y / 2);
    // A green layer of the same shape covers the grey base, and the toggle shows it for the on
    // state. It is created before the text so that the caption lies over it.
    auto& on = Fill(Stretched(object, "on"), HudStyle::kGreen, kSize.y / 2);
    on.raycastTarget = false;
    Text(object, "text", caption, 26, kCentre, {}, {kSize.x - 16, kSize.y - 12});
    auto& toggle = object.AddComponent<ui::Toggle>();
    toggle.graphic = &on;
    return toggle;
}

SkeletonAnimation& UiBuilder::Effect(GameObject& parent, const std::string& name, Vector2 anchor,
                                     Vector2 position, float size, const std::string& skeleton) {
    // The pivot is the centre whatever the anchor, so position gives the middle of the effect and
    // not an edge.
    GameObject& object = Node(parent, name, anchor, kCentre, position, {size, size});
    auto& animation = ObjectSkeletons::Add(object, skeleton);
    auto& burst = object.AddComponent<HudBurst>();
    // The burst draws according to this animation, so both live on one object and are shown or
    // hidden together. The caller gets the animation back to play it.
    burst.animation = &animation;
    burst.color = HudStyle::kPointFill;
    burst.raycastTarget = false;
    object.SetActive(false);
    return animation;
}

}  // namespace bopli
