#pragma once

#include "engine/core/Component.h"

namespace bopli {

// Where the game is heard from, usually on the camera. With several, the first enabled one
// is used; with none, spatial sources are heard at full volume.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bopli
