#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

namespace bopli {

namespace ui {
class Image;
}

// Holds the decrypted asset bundles for the whole process and is the one way the game
// switches between the home scene and the level scene and gets a level's content.
//
// Boot: when it starts, it reads the ball's tuning and skeletons, then loads the three encrypted
// bundle resources one after the other and decrypts each on a worker as soon as it is loaded;
// once all three are decrypted it builds the bundles and raises completeEvent. Any bad resource
// stops the boot and raises failedEvent with a message naming the resource and what failed.
class GameAssetManager : public Component {
public:
    static constexpr int kBundleSceneMain = 1;
    static constexpr int kBundleSceneLevel = 2;
    static constexpr int kBundleLevels = 3;

    static inline GameAssetManager* api = nullptr;
    static inline Event<float> updateEvent;
    static inline Event<> completeEvent;
    static inline Event<std::string> failedEvent;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Routine LoadBundleAsync();
    // Decrypts one bundle resource text of the given kind (1 home scene, 2 level scene,
    // 3 levels) and keeps its bytes; starts the build once all three are in.
    Routine DecodeBundle(std::string text, int typeBundle);
    void DecodeBundleComplete();
    Routine BuildBundle();

    void OpenSceneMain(bool isAsync);
    Routine LoadSceneMain(bool isAsync);
    void OpenSceneLevel(bool loading);
    Routine LoadSceneLevel();
    // The text of the asset "level-" + name in the level bundle, or none.
    const std::string* GetLevel(const std::string& levelName) const;
    // The names of the levels the level bundle holds, in name order.
    std::vector<std::string> LevelNames() const;
    // The "scene-data" asset of a bundle of the given kind (the scene bundles carry their
    // scene's texts and settings as JSON), or none.
    const std::string* GetSceneData(int typeBundle) const;

    // Puts the portrait of the skin on the image: at once when it was decoded before, otherwise
    // once it is decoded. nativeSize sizes the image to the portrait's pixels.
    void GetAvatar(int skin, ui::Image& image, bool nativeSize);

    // Installs built bundles (the boot builds them from the encrypted resources).
    void SetBundles(AssetBundle sceneMain, AssetBundle sceneLevel, AssetBundle levels);

    int loadCount() const { return m_loadCount; }
    bool failed() const { return m_failed; }

    // Stops the boot once, for a resource read outside the manager: releases the bytes, logs
    // "boot stopped: RESOURCE: REASON" and raises failedEvent with "RESOURCE: REASON".
    void Fail(const std::string& resource, const std::string& reason);

private:
    // The resource path of a bundle kind.
    static std::string BundlePath(int typeBundle);
    // Raises updateEvent every frame with a value moving linearly from `from` to `to`.
    Routine ReportProgress(float from, float to, float seconds);
    static std::optional<std::string> FirstSceneName(const std::optional<AssetBundle>& bundle);

    std::vector<uint8_t>* BytesOf(int typeBundle);
    std::optional<AssetBundle>* BundleOf(int typeBundle);
    const std::optional<AssetBundle>* BundleOf(int typeBundle) const {
        return const_cast<GameAssetManager*>(this)->BundleOf(typeBundle);
    }
    // The first problem with a built bundle that would stop the game from opening its scene.
    static std::optional<std::string> CheckBundle(int typeBundle, const AssetBundle& bundle);
    // The same with the message already naming the resource.
    void Fail(const std::string& message);
    void ReleaseBytes();

    Routine LoadAvatar(int skin, ComponentRef<ui::Image> image, bool nativeSize);
    static Result<std::shared_ptr<const Sprite>> DecodeAvatar(const std::string& text);

    std::vector<uint8_t> m_seceneMain;
    std::vector<uint8_t> m_sceneLevel;
    std::vector<uint8_t> m_levels;
    std::optional<AssetBundle> m_bundleSceneMain;
    std::optional<AssetBundle> m_bundleSceneLevel;
    std::optional<AssetBundle> m_bundleLevel;
    std::map<int, std::shared_ptr<const Sprite>> m_avatars;
    int m_loadCount = 0;
    bool m_failed = false;
};

}  // namespace bopli
