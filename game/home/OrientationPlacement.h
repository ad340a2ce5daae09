#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bopli {

// Places its rect at one anchored position on a wide screen and at another on a tall one, so
// that a layout holds in landscape and in portrait.
class OrientationPlacement : public Component {
public:
    Vector2 landscape;
    Vector2 portrait;

    void Awake() override { Apply(); }
    void Update() override { Apply(); }

    static bool IsPortrait();

private:
    void Apply();
};

}  // namespace bopli
