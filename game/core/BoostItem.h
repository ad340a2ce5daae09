#pragma once

namespace bopli {

// A boss boost offered by the boost panel.
struct BoostItem {
    int price = 0;
    int ratio = 0;
    bool active = false;
    virtual ~BoostItem() = default;
};

struct BoostDamageItem : BoostItem {};
struct BoostHealthItem : BoostItem {};

}  // namespace bopli
