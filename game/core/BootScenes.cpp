/*
 * Registers builders for the loading, main and level scenes, each of which creates its objects and
 * connects components through plain pointers. The level scene also depends on data:
 * DefaultLevelOrder reads the level names from the scene data held by GameAssetManager and gives
 * them to the level manager. Missing or malformed data is logged and yields an empty order, so the
 * scene is still built.
 */
#include "game/core/BootScenes.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ResourceLoader.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/CircleLoading.h"
#include "game/core/GameAssetManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/Settings.h"
#include "game/gameplay/CameraMovement.h"
#include "game/gameplay/GamePlayHud.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/LevelManager.h"
#include "game/home/PlayButton.h"
#include "game/render/BackgroundPainter.h"

namespace bopli {

namespace {

void BuildLoading(Scene& scene) {
    // Set before any object of the scene is created, so that loads these objects start use the
    // configured directory. An empty setting changes nothing.
    if (const auto& directory = Settings::Current().resourceDirectory; !directory.empty())
        Engine::Current().System<ResourceLoader>().SetDirectory(directory);

    scene.CreateObject("GameAssetManager").AddComponent<GameAssetManager>();

    GameObject& canvas = scene.CreateObject("Canvas");
    auto& loading = canvas.AddComponent<LoadingScene>();
    loading.m_process = &scene.CreateObject("Process", &canvas).AddComponent<ui::Slider>();
    loading.m_message = &scene.CreateObject("Message", &canvas).AddComponent<ui::Text>();
}

void BuildMain(Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    scene.CreateObject("PlayButton", &canvas).AddComponent<PlayButton>();

    GameObject& overlay = scene.CreateObject("CircleLoading", &canvas);
    // Only the Fader child is switched off; the overlay that carries CircleLoading stays active
    // and holds a pointer to the child.
    GameObject& fader = scene.CreateObject("Fader", &overlay);
    fader.SetActive(false);
    overlay.AddComponent<CircleLoading>().m_fader = &fader;
}

// "levelsSortDefault" of the level scene's data: the default level order.
std::vector<std::string> DefaultLevelOrder() {
    // The pointer is null both when there is no asset manager and when the manager returns no
    // data, so the one check below handles both cases.
    const std::string* data =
        GameAssetManager::api
            ? GameAssetManager::api->GetSceneData(GameAssetManager::kBundleSceneLevel)
            : nullptr;
    if (!data) {
        Log::Warning("level scene: no scene data, so no default level order");
        return {};
    }
    // Parsing does not throw here. Malformed text gives a discarded value, which is not an object,
    // so it ends in the same error as a missing key. The contains test must come first, because
    // operator[] on a const JSON object requires the key to exist.
    const nlohmann::json json = nlohmann::json::parse(*data, nullptr, false);
    const nlohmann::json* order = json.is_object() && json.contains("levelsSortDefault")
                                      ? &json["levelsSortDefault"]
                                      : nullptr;
    if (!order || !order->is_array()) {
        Log::Error("level scene data: \"levelsSortDefault\" is not an array of level names");
        return {};
    }
    // Names are copied out, since the parsed JSON ends with this function. Entries that are not
    // strings are logged and skipped while the rest keep their order: ["a", 3, "b"] gives "a",
    // "b".
    std::vector<std::string> names;
    for (const nlohmann::json& name : *order) {
        if (name.is_string()) {
            names.push_back(name.get<std::string>());
        } else {
            Log::Error("level scene data: {} in \"levelsSortDefault\" is not a level name",
                       name.dump());
        }
    }
    return names;
}

// The level camera's depth: in front of everything the level places at depth 0 or behind it.
constexpr float kLevelCameraDepth = -10;

void BuildLevel(Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 0, kLevelCameraDepth});
    // The camera starts from the fixed design size, whatever the screen's aspect.
    camera.AddComponent<Camera2D>().SetOrthographicSize(CameraMovement::DESIGN_SIZE);
    auto& movement = camera.AddComponent<CameraMovement>();
    // The mask holds the Border layer alone.
    movement.m_borderLayerMask = LayerMask::Of(Layers::Border);
    // As a child of the camera, the background follows it without code of its own.
    movement.m_background = &scene.CreateObject("Background", &camera);
    movement.m_background->AddComponent<BackgroundPainter>();
    // Heard from the level's plane where the camera looks, so that placed sounds fade with
    // their distance across the level, not with the camera's depth.
    GameObject& ears = scene.CreateObject("Audio Listener", &camera);
    // Local depth 10 under a camera at -10 puts the listener at depth 0.
    ears.transform().SetLocalPosition({0, 0, -kLevelCameraDepth});
    ears.AddComponent<AudioListener>();

    // The level manager gets its order before the HUD, which starts the level, is instantiated.
    scene.CreateObject("LevelManager").AddComponent<LevelManager>().m_levelsSortDefault =
        DefaultLevelOrder();

    // The HUD: GamePlayScene starts the level; the InputController takes its buttons and keys.
    scene.Instantiate(BuildGamePlayHud);
}

}  // namespace

// Hands over the builder functions themselves; no scene object is created in this call's own code.
void BootScenes::Register(SceneManager& scenes) {
    scenes.Register(kLoading, BuildLoading);
    scenes.Register(kMain, BuildMain);
    scenes.Register(kLevel, BuildLevel);
}

}  // namespace bopli
