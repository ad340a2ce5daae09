#pragma once

namespace bopli {

class SceneManager;

// The scenes the boot goes through: "Loading" (the asset manager, which survives every switch,
// and the loading screen), the home scene "Main" (BuildHomeScene) and
// the level scene "Level": the main camera, the level manager with the default level order of
// the level scene's data ("levelsSortDefault"), and the HUD that starts the level.
struct BootScenes {
    static constexpr const char* kLoading = "Loading";
    static constexpr const char* kMain = "Main";
    static constexpr const char* kLevel = "Level";

    static void Register(SceneManager& scenes);
};

}  // namespace bopli
