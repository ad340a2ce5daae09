#pragma once

#include "engine/core/Component.h"

namespace bopli {

namespace ui {
class RectTransform;
}

// Keeps its object at the world point under the centre of an interface rect, seen through the
// main camera, so that level objects can fly to and from a HUD icon.
class UiWorldAnchor : public Component {
public:
    ui::RectTransform* target = nullptr;

    void LateUpdate() override;
    // Moves now.
    void Follow();
};

}  // namespace bopli
