#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/ui/HudIcons.h"

namespace bopli {

class GameObject;
class Scene;
class SkeletonAnimation;

namespace ui {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace ui

// Anchors (and pivots) of a rect in its parent.
namespace UiAnchors {
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kLeft{0, 0.5f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kRight{1, 0.5f};
constexpr Vector2 kBottomLeft{0, 0};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kBottomRight{1, 0};
}  // namespace UiAnchors

// Makes the objects of a screen-space interface in the HUD's style: each child placed by one
// anchor (also its pivot), or stretched.
class UiBuilder {
public:
    explicit UiBuilder(Scene& scene) : m_scene(scene) {}

    GameObject& Node(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                     Vector2 size) {
        return Node(parent, name, anchor, anchor, position, size);
    }
    GameObject& Node(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pivot,
                     Vector2 position, Vector2 size) {
        return Node(&parent, name, anchor, pivot, position, size);
    }
    // The same where the parent may be none (a template's root).
    GameObject& Node(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pivot,
                     Vector2 position, Vector2 size);
    // Covers the parent, inset by `inset` on every side.
    GameObject& Stretched(GameObject& parent, const std::string& name, float inset = 0);

    static ui::Image& Fill(GameObject& object, Color color, float cornerRadius);
    static ui::Image& Picture(GameObject& object, std::shared_ptr<const Sprite> sprite,
                              Color tint = Color::White());
    // Bold, white and outlined unless told otherwise; takes no pointer.
    static ui::Text& Label(GameObject& object, std::string text, float size,
                           Color color = Color::White(), bool outlined = true);
    GameObject& Text(GameObject& parent, const std::string& name, std::string text, float size,
                     Vector2 anchor, Vector2 position, Vector2 box, Color color = Color::White(),
                     bool outlined = true);

    // A rounded button of a colour with an icon and, when given, a caption beside it.
    ui::Button& Button(GameObject& parent, const std::string& name, Vector2 anchor,
                       Vector2 position, Vector2 size, Color color, HudIcon icon,
                       const std::string& caption = {});

    // A dimmed full-screen panel, hidden, with a rounded card in the middle.
    GameObject& Panel(GameObject& parent, const std::string& name, Vector2 cardSize,
                      const std::string& title);
    static GameObject& CardOf(GameObject& panel);

    // A switch: grey when off, green when on, with its caption over it.
    ui::Toggle& Switch(GameObject& parent, const std::string& name, Vector2 position,
                       const std::string& caption);

    // An effect: a burst drawn while its skeletal animation plays; hidden.
    SkeletonAnimation& Effect(GameObject& parent, const std::string& name, Vector2 anchor,
                              Vector2 position, float size,
                              const std::string& skeleton = "effect-hud-key");

    Scene& scene() { return m_scene; }

private:
    Scene& m_scene;
};

}  // namespace bopli
