#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace bopli {

class BallUi;
class ChangeSkinUI;
class GameObject;
class PopupStore;
class UiBuilder;

// The store's interface in the home's popup style.
namespace StoreUiBuilder {

// The item templates of the three skin tabs, 170x206 cards.
GameObject& BuildCoinItem(Scene& scene, GameObject* parent);
GameObject& BuildPremiumItem(Scene& scene, GameObject* parent);
GameObject& BuildRescueItem(Scene& scene, GameObject* parent);

// The store popup, hidden, under the home's canvas.
PopupStore& BuildPopupStore(UiBuilder& b, GameObject& canvas);

// The skin changer of the result screen, kChangerSize, placed by `anchor` (also its pivot):
// the arrows on either side of the three try-skin panels, which start hidden over a "SKINS"
// caption.
inline constexpr Vector2 kChangerSize{330, 120};
ChangeSkinUI& BuildChangeSkinUI(UiBuilder& b, GameObject& parent, Vector2 anchor, Vector2 position);

// The home screen's ball: a skeletal ball drawn by BallGraphic and animated by BallUi, placed
// by `anchor` (also its pivot).
BallUi& BuildMenuBall(UiBuilder& b, GameObject& parent, Vector2 anchor, Vector2 position,
                      Vector2 size);

}  // namespace StoreUiBuilder

}  // namespace bopli
