#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "game/core/MainController.h"
#include "game/gameplay/HudTestSupport.h"
#include "game/home/HomePopups.h"
#include "game/home/PopupManager.h"
#include "game/store/PopupStore.h"
#include "game/ui/UiBuilder.h"

namespace bopli::test {

// A small store configuration: two premium skins, three coin skins, two rescue skins.
inline constexpr const char* kStoreConfig = R"({
    "premium_skins": [{"id": 1, "skin": 3, "coin_ads": 500}, {"id": 2, "skin": 10, "coin_ads": 500}],
    "coin_skins": [{"id": 1, "price": 100, "skin": 24, "coin_ads": 500},
                   {"id": 2, "price": 500, "skin": 1, "coin_ads": 500},
                   {"id": 3, "price": 1200, "skin": 2, "coin_ads": 250}],
    "rescue_skins": [{"id": 1, "skin": 5, "level": 5, "coin_ads": 500},
                     {"id": 2, "skin": 12, "level": 12, "coin_ads": 500}]})";

// The text of content/store/store.json.
inline std::string ReadShippedStore() {
    std::ifstream in(BOPLI_SOURCE_DIR "/content/store/store.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The home scene's canvas with the popup queue and the home's popups, the real store among
// them; the configuration above is loaded with a fresh player's progress.
class StoreTest : public HudTest {
protected:
    StoreTest() {
        MainModel::LoadConfig(kStoreConfig);
        engine.scenes().Register("Main", [this](Scene& scene) {
            GameObject& root = scene.CreateObject("Canvas");
            auto& canvas = root.AddComponent<ui::Canvas>();
            canvas.scaleMode = ui::CanvasScaleMode::MatchWidthOrHeight;
            canvas.matchWidthOrHeight = 0.5f;
            UiBuilder b(scene);
            manager = &root.AddComponent<PopupManager>();
            BuildHomePopups(b, root, *manager);
            store = manager->m_store->GetComponent<PopupStore>();
        });
        engine.scenes().LoadScene("Main");
        Frames(2);
    }

    // Opens the store and lets it select its first tab.
    void OpenStore() {
        MainController::OpenPopup(PopupType::Store);
        Frames(3);
    }
    void SelectTab(PopupStore::Tab tab) { store->m_toggles[tab]->SetIsOn(true); }
    // The items of a skin tab, in order, with their component.
    template <typename Item>
    std::vector<Item*> Items(GameObject* content) const {
        std::vector<Item*> items;
        for (Transform* child : content->transform().children()) {
            if (!child->gameObject().isDestroyed())
                items.push_back(child->gameObject().GetComponent<Item>());
        }
        return items;
    }
    static bool Shown(const Component* part) { return part && part->gameObject().activeSelf(); }
    static bool Shown(const GameObject* part) { return part && part->activeSelf(); }

    PopupManager* manager = nullptr;
    PopupStore* store = nullptr;
};

}  // namespace bopli::test
