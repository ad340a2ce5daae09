/*
 * Parses the ball's tuning from JSON, starting from the compiled-in defaults and overwriting one
 * field for each key found. The kKeys table ties every accepted key to its field, so parsing has
 * no code per key. The first problem ends the parse with an error, and no partly filled tuning is
 * returned.
 */
#include "game/core/BallTuning.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace bopli {

namespace {
// A new tuning field needs a row here, or its key is refused as unknown.
constexpr std::pair<const char*, float BallTuning::*> kKeys[] = {
    {"mass", &BallTuning::mass},
    {"gravityScale", &BallTuning::gravityScale},
    {"radius", &BallTuning::radius},
    {"friction", &BallTuning::friction},
    {"bounciness", &BallTuning::bounciness},
    {"linearDrag", &BallTuning::linearDrag},
    {"angularDrag", &BallTuning::angularDrag},
    {"m_torque", &BallTuning::m_torque},
    {"m_maxVelocity", &BallTuning::m_maxVelocity},
    {"m_jumpForce", &BallTuning::m_jumpForce},
    {"m_maxForceVelocityY", &BallTuning::m_maxForceVelocityY},
};

// Also true for text of length zero, because all_of holds on an empty range.
bool Blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}
}  // namespace

Result<BallTuning> BallTuning::Parse(std::string_view json) {
    BallTuning tuning;
    if (Blank(json))
        return tuning;
    // The false argument turns exceptions off: malformed text gives a discarded value, tested
    // next.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded())
        return Result<BallTuning>::Failure("ball tuning: not valid JSON");
    if (!root.is_object())
        return Result<BallTuning>::Failure("ball tuning: must be an object");
    for (const auto& item : root.items()) {
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        const auto* entry = std::find_if(std::begin(kKeys), std::end(kKeys),
                                         [&](const auto& k) { return key == k.first; });
        if (entry == std::end(kKeys))
            return Result<BallTuning>::Failure(fmt::format("ball tuning: unknown key '{}'", key));
        // A value that is not a number becomes NAN, so one finiteness test covers both wrong types
        // and numbers too large for a float, such as 1e39.
        const float number = value.is_number() ? value.get<float>() : NAN;
        if (!std::isfinite(number))
            return Result<BallTuning>::Failure(
                fmt::format("ball tuning: '{}' must be a number within float range", key));
        tuning.*entry->second = number;
    }
    // Checked after the loop, so the order of keys does not matter; 0 is refused as well as
    // negative values.
    if (!(tuning.mass > 0))
        return Result<BallTuning>::Failure("ball tuning: 'mass' must be positive");
    if (!(tuning.radius > 0))
        return Result<BallTuning>::Failure("ball tuning: 'radius' must be positive");
    return tuning;
}

}  // namespace bopli
