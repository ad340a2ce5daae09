/*
 * Maps each ordering to its query word and back, and picks the progress value it ranks by; parsing
 * compares against the naming function, so the two directions cannot drift apart.
 */
#include "server/LeaderboardTypes.h"

namespace bopli::server {

const char* OrderingName(Ordering ordering) {
    switch (ordering) {
        case Ordering::Level:
            return "level";
        case Ordering::Coin:
            return "coin";
        case Ordering::Skin:
            return "skin";
    }
    // Reached only by a value outside the enumerators.
    return "level";
}

std::optional<Ordering> ParseOrdering(const std::string& name) {
    for (Ordering ordering : kOrderings) {
        if (name == OrderingName(ordering))
            return ordering;
    }
    return std::nullopt;
}

int32_t Criteria::ValueOf(Ordering ordering) const {
    switch (ordering) {
        case Ordering::Level:
            return level;
        case Ordering::Coin:
            return coin;
        case Ordering::Skin:
            return skin;
    }
    return 0;
}

}  // namespace bopli::server
