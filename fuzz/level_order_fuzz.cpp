// Fuzz target for the level scene's data: the default level order holds only level names, and
// whatever is left out is named as a problem.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/Fuzzing.h"
#include "game/core/LevelOrder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using bopli::fuzz::Check;
    const bopli::LevelOrder order = bopli::LevelOrder::Parse(bopli::fuzz::AsText(data, size));
    for (const std::string& name : order.names)
        Check(!name.empty(), "level names are not empty");
    for (const std::string& problem : order.problems)
        Check(problem.starts_with("level scene data: "), "problems name the data");
    return 0;
}
