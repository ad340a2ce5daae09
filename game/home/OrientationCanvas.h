#pragma once

#include "engine/core/Component.h"

namespace bopli {

// Scales the canvas of its object for the screen's orientation: on a landscape screen the
// whole reference resolution fits (a wide window gets more width, never less height than the
// 1280x720 layout needs); on a portrait one, by the mean of the width's and the height's
// scales, for which the portrait layout (720x1280) is made.
class OrientationCanvas : public Component {
public:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
};

}  // namespace bopli
