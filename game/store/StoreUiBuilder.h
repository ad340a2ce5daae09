#pragma once

#include "engine/core/Scene.h"

namespace bopli {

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

}  // namespace StoreUiBuilder

}  // namespace bopli
