#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bopli {

// A drawn part of a level object whose size the object lays out (a track, a row of spikes),
// in the object's local units; its painter draws it at that size.
class SizedSprite : public Component {
public:
    Vector2 size{1, 1};
};

}  // namespace bopli
