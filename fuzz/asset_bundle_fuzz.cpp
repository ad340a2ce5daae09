// Fuzz target for asset bundles: a bundle that parses serializes to bytes that parse to the same
// bundle.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "fuzz/support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using bopli::AssetBundle;
    const auto bundle = AssetBundle::Parse(std::vector<uint8_t>(data, data + size));
    if (!bundle.ok())
        return 0;
    bundle.value().sceneNames();
    const auto again = AssetBundle::Parse(bundle.value().Serialize());
    bopli::fuzz::Check(again.ok(), "a serialized bundle parses");
    bopli::fuzz::Check(again.value().scenePaths() == bundle.value().scenePaths() &&
                           again.value().assets() == bundle.value().assets(),
                       "a bundle survives a round trip");
    return 0;
}
