#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bopli {

// A stretched strip hanging down from its object (a thread, a chain): its width and length
// in world units, which its painter draws.
class LineSprite : public Component {
public:
    Vector2 size{0.1f, 1};
};

}  // namespace bopli
