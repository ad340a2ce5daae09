#pragma once

namespace bopli {

class Scene;

// Builds the home scene: a canvas laid out for landscape (1280x720) and portrait (720x1280)
// with the home screen (MainScene), its result panels and the popup queue (PopupManager) with
// the home's popups, the no-video notice and the closing circle of the play transition.
void BuildHomeScene(Scene& scene);

}  // namespace bopli
