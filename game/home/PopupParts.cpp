/*
 * Helpers that the home's popups call to show or hide parts, put up a skin's portrait, draw a
 * premium skin and format coins. They keep no state of their own: the skin draws parse
 * MainModel::storeConfig afresh on each call and take the random source from the caller.
 */
#include "game/home/PopupParts.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "game/core/GameAssetManager.h"
#include "game/core/GameUtils.h"
#include "game/core/MainModel.h"
#include "game/core/StoreConfig.h"

namespace bopli::PopupParts {

void SetShown(GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Switches the whole object that owns the part, not just the component.
void SetShown(Component* part, bool shown) {
    if (part)
        part->gameObject().SetActive(shown);
}

bool IsShown(const GameObject* object) {
    return object && object->activeSelf();
}

void ShowAvatar(int skin, ui::Image* image, bool nativeSize) {
    // Skin ids start at 1 here, so the -1 of an empty configuration leaves the image as it was.
    if (image && GameAssetManager::api && skin > 0)
        GameAssetManager::api->GetAvatar(skin, *image, nativeSize);
}

int RandomPremiumSkin(Random& random) {
    const StoreConfig config = StoreConfig::Parse(MainModel::storeConfig);
    if (config.premium_skins.empty())
        return -1;
    const int last = static_cast<int>(config.premium_skins.size()) - 1;
    return config.premium_skins[random.Range(0, last)].skin;
}

// With premium skins 4, 7 and 9 and 7 owned, the draw is between 4 and 9; with all three owned the
// result is 4.
int RandomUnownedPremiumSkin(Random& random) {
    const StoreConfig config = StoreConfig::Parse(MainModel::storeConfig);
    std::vector<int> unowned;
    for (const PremiumSkinConfig& entry : config.premium_skins) {
        if (!MainModel::HasSkin(entry.skin))
            unowned.push_back(entry.skin);
    }
    if (!unowned.empty())
        return unowned[random.Range(0, static_cast<int>(unowned.size()) - 1)];
    return config.premium_skins.empty() ? -1 : config.premium_skins.front().skin;
}

std::string CoinText(int coin) {
    return GameUtils::CoinToString(coin, Engine::Current().System<Platform>().deviceLanguage());
}

}  // namespace bopli::PopupParts
