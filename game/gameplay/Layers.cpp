/*
 * Translates a layer name into its number by scanning a small constant table.
 */
#include "game/gameplay/Layers.h"

namespace bopli {

namespace {
struct NamedLayer {
    std::string_view name;
    int layer;
};
constexpr NamedLayer kLayers[] = {
    {"Default", Layers::Default}, {"IgnoreRaycast", Layers::IgnoreRaycast},
    {"Ground", Layers::Ground},   {"Physic", Layers::Physic},
    {"Border", Layers::Border},   {"Player", Layers::Player},
    {"Trigger", Layers::Trigger}, {"Monster", Layers::Monster},
    {"Bullet", Layers::Bullet},   {"Platform", Layers::Platform},
};
}  // namespace

// The match is exact and case-sensitive: "Ground" gives 8, while "ground" or " Ground" gives
// nullopt, so names cut from a list must be trimmed first.
std::optional<int> Layers::ByName(std::string_view name) {
    for (const NamedLayer& entry : kLayers) {
        if (entry.name == name)
            return entry.layer;
    }
    return std::nullopt;
}

}  // namespace bopli
