#include "game/core/BootScenes.h"

#include "engine/assets/ResourceLoader.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/CircleLoading.h"
#include "game/core/GameAssetManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/Settings.h"
#include "game/gameplay/GamePlayHud.h"
#include "game/home/PlayButton.h"

namespace bopli {

namespace {

void BuildLoading(Scene& scene) {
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
    GameObject& fader = scene.CreateObject("Fader", &overlay);
    fader.SetActive(false);
    overlay.AddComponent<CircleLoading>().m_fader = &fader;
}

void BuildLevel(Scene& scene) {
    scene.Instantiate(BuildGamePlayHud);
}

}  // namespace

void BootScenes::Register(SceneManager& scenes) {
    scenes.Register(kLoading, BuildLoading);
    scenes.Register(kMain, BuildMain);
    scenes.Register(kLevel, BuildLevel);
}

}  // namespace bopli
