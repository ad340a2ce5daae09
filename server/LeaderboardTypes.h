#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bopli::server {

// The three orderings of a list: map level, coins, owned skins.
enum class Ordering { Level, Coin, Skin };
inline constexpr Ordering kOrderings[] = {Ordering::Level, Ordering::Coin, Ordering::Skin};

// The query value of an ordering ("level", "coin", "skin").
const char* OrderingName(Ordering ordering);
std::optional<Ordering> ParseOrdering(const std::string& name);

// A user's progress values, as uploaded by the game.
struct Criteria {
    int32_t level = 0;
    int32_t point = 0;
    int32_t skin = 0;
    int32_t coin = 0;

    int32_t ValueOf(Ordering ordering) const;
    bool operator==(const Criteria&) const = default;
};

// A stored user. `id` is the secret login key and never leaves the server in a list.
struct User {
    std::string id;
    std::string name;
    int avatar = 0;
    Criteria criteria;
};

// One row of a list: what other players may see of a user.
struct RankRow {
    std::string name;
    int avatar = 0;
    int64_t rank = 0;  // 1 = the largest value
    Criteria criteria;
};

struct Standing {
    std::vector<RankRow> top;
    RankRow own;
};

}  // namespace bopli::server
