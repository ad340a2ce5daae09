#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bopli {

struct CoinSkinConfig {
    int32_t id = 0;  // entry number; not read by the game
    int32_t price = 0;
    int32_t skin = 0;
    int32_t coin_ads = 0;  // the amount shown on the item's advert button
};

struct PremiumSkinConfig {
    int32_t id = 0;
    int32_t skin = 0;
    int32_t coin_ads = 0;
};

struct RescueSkinConfig {
    int32_t id = 0;
    int32_t skin = 0;
    int32_t level = 0;  // reached once the current map level is greater than this
    int32_t coin_ads = 0;
};

// The skins of the store in their three groups, each in display order.
struct StoreConfig {
    std::vector<PremiumSkinConfig> premium_skins;
    std::vector<CoinSkinConfig> coin_skins;
    std::vector<RescueSkinConfig> rescue_skins;

    // Absent members read 0 or empty and unknown ones are ignored. Text that is not a JSON
    // object, and members of the wrong type, are content errors: each is logged with its
    // path and reads as absent.
    static StoreConfig Parse(const std::string& text);
    // The same, with every problem appended to `problems` ("/coin_skins/3/price: ...") instead
    // of logged.
    static StoreConfig Parse(const std::string& text, std::vector<std::string>& problems);
};

}  // namespace bopli
