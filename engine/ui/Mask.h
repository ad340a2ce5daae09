#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace bopli::ui {

// Clips the object's children, in drawing and in hit testing, to the object's rect (its bounds
// on screen, when rotated). The object's own graphic is drawn as usual.
class Mask : public Component {
public:
    void Awake() override { RectTransform::Of(gameObject()); }
};

}  // namespace bopli::ui
