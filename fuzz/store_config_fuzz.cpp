// Fuzz target for the store configuration: any text parses to a configuration, every problem is
// one line naming the member at fault, and the content check of the same text holds up too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/Fuzzing.h"
#include "game/core/StoreConfig.h"
#include "game/store/StoreConfigCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using bopli::fuzz::Check;
    const std::string text(bopli::fuzz::AsText(data, size));
    std::vector<std::string> problems;
    bopli::StoreConfig::Parse(text, problems);
    for (const std::string& problem : problems)
        Check(problem.starts_with("/") && problem.find(": ") != std::string::npos,
              "problems name the member at fault");
    for (const std::string& problem : bopli::CheckStoreConfig(text))
        Check(!problem.empty(), "content problems say what is wrong");
    return 0;
}
