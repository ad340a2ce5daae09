#pragma once

namespace bopli {

// Which parts of a skin's card show, from the skin's state for this player: owned, worn and,
// for rescue skins, reached (its level is behind the player).
struct SkinItemView {
    bool check = false;        // the mark of the worn skin
    bool select = false;       // wear it
    bool buy = false;          // buy it with coins
    bool getFree = false;      // take it for one advert
    bool tryIt = false;        // wear it for one advert
    bool ads = false;          // coins for one advert
    bool unlockLabel = false;  // "UNLOCK AT LEVEL n"

    bool operator==(const SkinItemView&) const = default;

    // Store items.
    static SkinItemView Coin(bool owned, bool worn);
    static SkinItemView Premium(bool worn);
    static SkinItemView Rescue(bool reached, bool owned, bool worn);
    // The try-skin panels of the skin changer: wear an owned skin, try another; a worn skin
    // shows neither.
    static SkinItemView Offer(bool owned, bool worn);
};

}  // namespace bopli
