/*
 * Reads the default level order out of the scene's JSON, keeping good entries in their order and
 * collecting a message for each bad one instead of stopping.
 */
#include "game/core/LevelOrder.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace bopli {

LevelOrder LevelOrder::Parse(std::string_view sceneData) {
    LevelOrder order;
    // With exceptions off, malformed text yields a discarded value, which fails the is_object test
    // below.
    const nlohmann::json json = nlohmann::json::parse(sceneData, nullptr, false);
    const auto entries = json.is_object() ? json.find("levelsSortDefault") : json.end();
    if (!json.is_object() || entries == json.end() || !entries->is_array()) {
        order.problems.push_back(
            "level scene data: \"levelsSortDefault\" is not an array of level names");
        return order;
    }
    for (const nlohmann::json& name : *entries) {
        if (name.is_string() && !name.get_ref<const std::string&>().empty()) {
            order.names.push_back(name.get<std::string>());
        } else {
            // The replace handler keeps dump from throwing on invalid UTF-8, and the cut bounds
            // the message.
            order.problems.push_back(fmt::format(
                "level scene data: {} in \"levelsSortDefault\" is not a level name",
                name.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(0, 80)));
        }
    }
    return order;
}

}  // namespace bopli
