// Fuzz target for the store configuration: any text parses, and the check agrees with the reader
// about whether it is well formed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/Fuzzing.h"
#include "game/store/StoreConfig.h"
#include "game/store/StoreConfigCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(bopli::fuzz::AsText(data, size));
    std::vector<std::string> problems;
    bopli::StoreConfig::Parse(text, problems);
    const std::vector<std::string> checked = bopli::CheckStoreConfig(text);
    bopli::fuzz::Check(problems.empty() || checked == problems,
                       "the check reports the reader's problems");
    return 0;
}
