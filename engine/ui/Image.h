#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace bopli::ui {

// A picture on the user interface.
class Image : public Component {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    Vector2 size{100, 100};  // in interface pixels
    float fillAmount = 1;    // share of the picture shown, 0..1

    // Sizes the image to its sprite's pixels; nothing without a sprite.
    void SetNativeSize() {
        if (sprite)
            size = {sprite->rect.width, sprite->rect.height};
    }
};

}  // namespace bopli::ui
