#pragma once

#include "engine/core/Component.h"

namespace bopli {

// The level scene's HUD and the component that starts every level: when it starts it asks the
// level hub to build the level, and once the level is built it lets play begin after the
// opening. Started outside the boot sequence it does nothing (the loading scene opens).
class GamePlayScene : public Component {
public:
    static constexpr float kOpeningSeconds = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnReady();

private:
    Routine Opening();
};

}  // namespace bopli
