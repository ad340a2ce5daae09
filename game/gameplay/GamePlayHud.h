#pragma once

namespace bopli {

class GameObject;
class Scene;

// Builds the level scene's HUD: a canvas with GamePlayScene and the InputController, the
// counters along the top, the left and right buttons bottom left and jump bottom right, the
// skip button, the no-video notice, the pause, revive and boost panels, the no-internet block
// and the iris, all anchored to the screen's corners and edges so that the layout holds in
// landscape (1280x720) and portrait (720x1280). A Prefab builder.
GameObject& BuildGamePlayHud(Scene& scene, GameObject* parent);

}  // namespace bopli
