#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace bopli {

// Holds the decrypted asset bundles for the whole process and is the one way the game
// switches between the home scene and the level scene and gets a level's content.
class GameAssetManager : public Component {
public:
    static inline GameAssetManager* api = nullptr;
    static inline Event<float> updateEvent;
    static inline Event<> completeEvent;

    void Awake() override;
    void OnDestroy() override;

    void OpenSceneMain(bool isAsync);
    Routine LoadSceneMain(bool isAsync);
    void OpenSceneLevel(bool loading);
    Routine LoadSceneLevel();
    // The text of the asset "level-" + name in the level bundle, or none.
    const std::string* GetLevel(const std::string& levelName) const;

    // Installs built bundles (the boot builds them from the encrypted resources).
    void SetBundles(AssetBundle sceneMain, AssetBundle sceneLevel, AssetBundle levels);

private:
    // Raises updateEvent every frame with a value moving linearly from `from` to `to`.
    Routine ReportProgress(float from, float to, float seconds);
    static std::optional<std::string> FirstSceneName(const std::optional<AssetBundle>& bundle);

    std::optional<AssetBundle> m_bundleSceneMain;
    std::optional<AssetBundle> m_bundleSceneLevel;
    std::optional<AssetBundle> m_bundleLevel;
};

}  // namespace bopli
