/*
 * Builds the object trees of the loading and level scenes, and registers those builders together
 * with the home scene's under the names in BootScenes. The loading scene sets up the service
 * objects first, then a canvas whose LoadingScene is handed its progress bar and message text by
 * pointer. The level scene goes from the camera and its children to the level manager and finally
 * the HUD that starts the level. UiNode and Fill are the shared steps for laying out and colouring
 * the loading screen.
 */
#include "game/boot/BootScenes.h"

#include "engine/assets/ResourceLoader.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boot/LoadingScene.h"
#include "game/core/GameAssetManager.h"
#include "game/core/Settings.h"
#include "game/gameplay/CameraMovement.h"
#include "game/gameplay/GamePlayHud.h"
#include "game/gameplay/Layers.h"
#include "game/home/HomeScene.h"
#include "game/level/LevelChoice.h"
#include "game/level/LevelManager.h"
#include "game/render/BackgroundPainter.h"
#include "game/services/AdsManager.h"
#include "game/services/LeaderBoardManager.h"
#include "game/services/NotificationManager.h"
#include "game/services/RemoteConfig.h"

namespace bopli {

namespace {

// Creates a child of the parent and places it by anchors, which are fractions of the parent's
// area, and offsets from those anchors. Anchors 0 to 1 with zero offsets cover the whole parent,
// as the sky does.
GameObject& UiNode(Scene& scene, const char* name, GameObject& parent, Vector2 anchorMin,
                   Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
    GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = ui::RectTransform::Of(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsets(offsetMin, offsetMax);
    return object;
}

// Returns the image so that a caller can change what is set here: the sky puts the corner radius
// back to 0, while the bar keeps 8.
ui::Image& Fill(GameObject& object, Color color) {
    auto& image = object.AddComponent<ui::Image>();
    image.color = color;
    image.cornerRadius = 8;
    return image;
}

// A calm sky, the progress bar across the lower third and, above it, the reason when the boot
// stops.
void BuildLoading(Scene& scene) {
    // This has to come before LoadingScene starts, because its Start reads the store configuration
    // through the same ResourceLoader. An empty setting leaves the loader's directory as it is.
    if (const auto& directory = Settings::Current().resourceDirectory; !directory.empty())
        Engine::Current().System<ResourceLoader>().SetDirectory(directory);

    // LoadingScene relies on GameAssetManager::api: without it a configuration error goes straight
    // to the message text, and a completed load opens no scene.
    scene.CreateObject("GameAssetManager").AddComponent<GameAssetManager>();
    scene.CreateObject("LeaderBoardManager").AddComponent<LeaderBoardManager>();
    scene.CreateObject("AdsManager").AddComponent<AdsManager>();
    scene.CreateObject("RemoteConfig").AddComponent<RemoteConfig>();
    scene.CreateObject("NotificationManager").AddComponent<NotificationManager>();

    GameObject& canvas = scene.CreateObject("Canvas");
    auto& screen = canvas.AddComponent<ui::Canvas>();
    screen.scaleMode = ui::CanvasScaleMode::MatchWidthOrHeight;
    screen.matchWidthOrHeight = 0.5f;
    auto& loading = canvas.AddComponent<LoadingScene>();
    Fill(UiNode(scene, "Sky", canvas, {0, 0}, {1, 1}, {}, {}), Color{0.36f, 0.62f, 0.86f, 1})
        .cornerRadius = 0;

    // Both vertical anchors are 0.3, so the height comes from the offsets alone: -12 to 12 makes a
    // bar 24 units high, spanning 0.2 to 0.8 of the width.
    GameObject& bar =
        UiNode(scene, "Process", canvas, {0.2f, 0.3f}, {0.8f, 0.3f}, {0, -12}, {0, 12});
    Fill(bar, Color{0.1f, 0.2f, 0.35f, 0.6f});
    // Both horizontal anchors are 0, so the fill begins with no width; the slider takes over its
    // rect below.
    GameObject& fill = UiNode(scene, "Fill", bar, {0, 0}, {0, 1}, {}, {});
    Fill(fill, Color{1, 0.8f, 0.25f, 1});
    // LoadingScene uses m_process without a null check in Start and FillBar, so it must be set
    // before Start runs. It does check m_message.
    loading.m_process = &bar.AddComponent<ui::Slider>();
    loading.m_process->SetFillRect(&ui::RectTransform::Of(fill));

    GameObject& message = UiNode(scene, "Message", canvas, {0.1f, 0.4f}, {0.9f, 0.8f}, {}, {});
    auto& text = message.AddComponent<ui::Text>();
    text.font = kBoldFont;
    text.fontSize = 28;
    text.color = Color::White();
    text.outlineWidth = 2;
    text.outlineColor = Color{0.1f, 0.15f, 0.3f, 1};
    loading.m_message = &text;
}

// The level camera's depth: in front of everything the level places at depth 0 or behind it.
constexpr float kLevelCameraDepth = -10;

void BuildLevel(Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 0, kLevelCameraDepth});
    camera.AddComponent<Camera2D>().SetOrthographicSize(
        CameraMovement::BaseSizeFor(CameraMovement::ScreenAspect()));
    auto& movement = camera.AddComponent<CameraMovement>();
    movement.m_borderLayerMask = LayerMask::Of(Layers::Border);
    movement.m_background = &scene.CreateObject("Background", &camera);
    movement.m_background->AddComponent<BackgroundPainter>();
    // Heard from the level's plane where the camera looks, so that placed sounds fade with
    // their distance across the level, not with the camera's depth.
    GameObject& ears = scene.CreateObject("Audio Listener", &camera);
    // The child's local depth of 10 cancels the camera's -10, which puts the listener at depth 0.
    ears.transform().SetLocalPosition({0, 0, -kLevelCameraDepth});
    ears.AddComponent<AudioListener>();

    // The default order is stored before the HUD is instantiated, since the HUD is what starts the
    // level.
    scene.CreateObject("LevelManager").AddComponent<LevelManager>().m_levelsSortDefault =
        DefaultLevelOrder();

    // The HUD: GamePlayScene starts the level; the InputController takes its buttons and keys.
    scene.Instantiate(BuildGamePlayHud);
}

}  // namespace

void BootScenes::Register(SceneManager& scenes) {
    scenes.Register(kLoading, BuildLoading);
    scenes.Register(kMain, BuildHomeScene);
    scenes.Register(kLevel, BuildLevel);
}

}  // namespace bopli
