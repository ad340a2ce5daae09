#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace bopli {

enum class HudIcon {
    Left,
    Right,
    Jump,
    Pause,
    Restart,
    Home,
    Skip,
    Close,
    Heart,
    Key,
    Star,
    Video,
    Coin,
    Bag,
    Gift,
    Wheel,
    Trophy,
    Hand,
    Hearts,  // two hearts: several at once
};

// The HUD's pictures, painted once in software and shared: white glyphs (tinted by the image
// that shows them) and a few coloured ones (heart, key, star, coin). kSize pixels square.
class HudIcons {
public:
    static constexpr int kSize = 96;

    static std::shared_ptr<const Sprite> Get(HudIcon icon);
    // A treasure-key slot: a gold key when filled, a faint one when empty.
    static std::shared_ptr<const Sprite> TreasureSlot(bool filled);
    // The portrait of a ball, for the target icon of rescue levels.
    static std::shared_ptr<const Sprite> Ball();
};

}  // namespace bopli
