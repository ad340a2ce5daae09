#pragma once

#include "engine/core/Component.h"
#include "game/core/GameAssetManager.h"

namespace bopli {

// The home scene's play button: opens the level scene.
class PlayButton : public Component {
public:
    void OnClick() {
        if (GameAssetManager::api)
            GameAssetManager::api->OpenSceneLevel(false);
    }
};

}  // namespace bopli
