// Fuzz target for the remote configuration as the server sends it: any JSON activates without
// harm, every value of the wrong type reads as its default, and the lists keep the pieces of
// their text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "fuzz/support/Fuzzing.h"
#include "game/core/MainModel.h"
#include "game/services/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace bopli;
    using fuzz::Check;
    nlohmann::json values = nlohmann::json::parse(fuzz::AsText(data, size), nullptr, false);
    if (!values.is_object())
        return 0;
    RemoteConfigService service;
    service.SetDefaults(RemoteConfig::Defaults());
    service.Receive(values);
    service.Activate([](bool) {});
    RemoteConfig::CopyValues(service);
    const std::string order = service.GetString(RemoteConfig::KEY_MAP_SORT_ORDER);
    const auto commas = static_cast<std::size_t>(std::count(order.begin(), order.end(), ','));
    Check(MainModel::mapSortOrder.empty() || MainModel::mapSortOrder.size() == commas + 1,
          "a list has one piece more than its commas");
    for (const auto& [name, level] : MainModel::testLevels)
        Check(name.find(RemoteConfig::kTestLevelPrefix) == std::string::npos && !level.empty(),
              "substitutions are keyed without the prefix and name a level");
    return 0;
}
