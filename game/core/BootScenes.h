#pragma once

namespace bopli {

class SceneManager;

// The scenes the boot goes through: "Loading" (the asset manager, which survives every switch,
// and the loading screen), the home scene "Main" and the level scene "Level". The home and
// level scenes are stand-ins until their interfaces are built.
struct BootScenes {
    static constexpr const char* kLoading = "Loading";
    static constexpr const char* kMain = "Main";
    static constexpr const char* kLevel = "Level";

    static void Register(SceneManager& scenes);
};

}  // namespace bopli
