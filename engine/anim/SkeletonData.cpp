// Skeleton data format (content JSON):
//
//   {
//     "animations": {
//       "roll": { "duration": 1.0, "loop": true,
//                 "events": [ { "name": "step", "time": 0.5 } ] },
//       "die":  { "duration": 0.8 }
//     },
//     "skins": [ "1", "2" ]
//   }
//
// animations  object, optional: animation name -> animation.
//   duration  number >= 0, required: seconds.
//   loop      bool, optional (false): the authored loop mode, used when a caller does not
//             say whether to loop.
//   events    array, optional: { "name": string, "time": number in 0..duration }.
// skins       array of distinct strings, optional: the skin names.
// Other keys are ignored.

#include "engine/anim/SkeletonData.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace bopli {

namespace {

using nlohmann::json;

// Marks faults in the skeleton format, as opposed to JSON errors. Read catches both kinds and
// turns them into the result's error.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Treats a missing key like a wrong type, which makes the field required. The where text tells the
// reader of the message which item is at fault.
float Number(const json& object, const char* key, std::string_view where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number())
        throw FormatError(fmt::format("{}: '{}' must be a number", where, key));
    return it->get<float>();
}

// Needs the animation's name and duration filled in: the name goes into messages and the duration
// bounds the time. Both ends are allowed, so with duration 1.0 an event at 1.0 passes and one at
// 1.2 is refused.
AnimationEventData ReadEvent(const json& value, const AnimationData& animation) {
    const std::string where = fmt::format("animation '{}' event", animation.name);
    if (!value.is_object() || !value.contains("name") || !value["name"].is_string())
        throw FormatError(fmt::format("{}: needs a string 'name'", where));
    AnimationEventData event{value["name"].get<std::string>(), Number(value, "time", where)};
    if (event.time < 0 || event.time > animation.duration)
        throw FormatError(fmt::format("{} '{}': time {} is outside 0..{}", where, event.name,
                                      event.time, animation.duration));
    return event;
}

AnimationData ReadAnimation(const std::string& name, const json& value) {
    const std::string where = fmt::format("animation '{}'", name);
    if (!value.is_object())
        throw FormatError(fmt::format("{}: must be an object", where));
    AnimationData animation;
    animation.name = name;
    animation.duration = Number(value, "duration", where);
    if (animation.duration < 0)
        throw FormatError(fmt::format("{}: duration must be >= 0", where));
    // Without the key, loop keeps the default false from AnimationData.
    if (auto loop = value.find("loop"); loop != value.end()) {
        if (!loop->is_boolean())
            throw FormatError(fmt::format("{}: 'loop' must be true or false", where));
        animation.loop = loop->get<bool>();
    }
    if (auto events = value.find("events"); events != value.end()) {
        if (!events->is_array())
            throw FormatError(fmt::format("{}: 'events' must be an array", where));
        // Runs after duration is read, since ReadEvent checks times against it.
        for (const json& event : *events)
            animation.events.push_back(ReadEvent(event, animation));
    }
    // AnimationState raises events in this order. The stable sort keeps file order for equal
    // times: a at 0.5, b at 0.2, c at 0.5 becomes b, a, c.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return animation;
}

// A missing list gives no skins, but a wrong type or a repeated name throws and so rejects the
// whole skeleton.
std::vector<std::string> ReadSkins(const json& root) {
    std::vector<std::string> skins;
    auto it = root.find("skins");
    if (it == root.end())
        return skins;
    if (!it->is_array())
        throw FormatError("'skins' must be an array of names");
    for (const json& skin : *it) {
        if (!skin.is_string())
            throw FormatError("'skins' must be an array of names");
        std::string name = skin.get<std::string>();
        if (std::find(skins.begin(), skins.end(), name) != skins.end())
            throw FormatError(fmt::format("skin '{}' is listed twice", name));
        skins.push_back(std::move(name));
    }
    return skins;
}

}  // namespace

SkeletonData::SkeletonData(std::string name, std::vector<AnimationData> animations,
                           std::vector<std::string> skins)
    : m_name(std::move(name)), m_animations(std::move(animations)), m_skins(std::move(skins)) {}

// One shared instance, built on the first call. AnimationState and Skeleton put it in place of
// null data, so they can use m_data without checking it.
const std::shared_ptr<const SkeletonData>& SkeletonData::Empty() {
    static const auto empty = std::make_shared<const SkeletonData>("", std::vector<AnimationData>{},
                                                                   std::vector<std::string>{});
    return empty;
}

// The name doubles as the source that starts error messages.
SkeletonDataResult SkeletonData::Parse(std::string_view text, std::string name) {
    return Read(text, name, name);
}

// Gives either complete data or null with an error: the first fault throws out of the readers and
// ends in a catch below. Only JSON and format faults are caught; others, such as a failed
// allocation, reach the caller.
SkeletonDataResult SkeletonData::Read(std::string_view text, const std::string& name,
                                      std::string_view source) {
    try {
        const json root = json::parse(text);
        if (!root.is_object())
            throw FormatError("the root must be an object");
        std::vector<AnimationData> animations;
        if (auto it = root.find("animations"); it != root.end()) {
            if (!it->is_object())
                throw FormatError("'animations' must be an object");
            // nlohmann's json keeps object keys sorted, so animations are stored by name, not in
            // file order.
            for (const auto& [animationName, value] : it->items())
                animations.push_back(ReadAnimation(animationName, value));
        }
        return {std::make_shared<SkeletonData>(name, std::move(animations), ReadSkins(root)), {}};
    } catch (const json::exception& e) {
        return {nullptr, fmt::format("{}: bad JSON: {}", source, e.what())};
    } catch (const FormatError& e) {
        return {nullptr, fmt::format("{}: {}", source, e.what())};
    }
}

// Errors start with the full path, while the data is named by the stem alone, so equal stems in
// different folders give equal names.
SkeletonDataResult SkeletonData::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {nullptr, fmt::format("{}: cannot open", path)};
    std::ostringstream text;
    // An empty file leaves text empty, which json::parse rejects, so it is reported as bad JSON.
    text << file.rdbuf();
    return Read(text.str(), std::filesystem::path(path).stem().string(), path);
}

// Returns a pointer into m_animations, valid only while this object lives. TrackEntry keeps such a
// pointer, and its AnimationState holds the data.
const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    auto it = std::find_if(m_animations.begin(), m_animations.end(),
                           [&](const AnimationData& a) { return a.name == name; });
    return it == m_animations.end() ? nullptr : &*it;
}

const std::string* SkeletonData::FindSkin(std::string_view name) const {
    auto it = std::find(m_skins.begin(), m_skins.end(), name);
    return it == m_skins.end() ? nullptr : &*it;
}

}  // namespace bopli
