#pragma once

#include <string>

namespace bopli {

class Component;
class GameObject;
class Random;
namespace ui {
class Image;
}

// Small steps the home's popups share.
namespace PopupParts {

void SetShown(GameObject* object, bool shown);
void SetShown(Component* part, bool shown);
bool IsShown(const GameObject* object);

// Puts a skin's portrait on an image (once loaded); nothing without the asset manager.
void ShowAvatar(int skin, ui::Image* image, bool nativeSize);

// Any premium skin of the store configuration, chosen uniformly; -1 when it lists none.
int RandomPremiumSkin(Random& random);
// A premium skin the player does not own, chosen uniformly; the first premium skin once all
// are owned; -1 when the configuration lists none.
int RandomUnownedPremiumSkin(Random& random);

// Coins with the thousands separators of the device's language.
std::string CoinText(int coin);

}  // namespace PopupParts

}  // namespace bopli
