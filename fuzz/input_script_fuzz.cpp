// Fuzz target for input scripts: a script that parses has key steps at increasing times between
// its waits, each holding only the scripted controls, and its key steps and waits write back to
// a script that parses to the same steps.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "fuzz/support/Fuzzing.h"

namespace {

using bopli::Key;
using bopli::KeySet;
using bopli::ScriptedInput;

constexpr std::pair<Key, const char*> kControls[] = {
    {Key::Left, "left"}, {Key::Right, "right"}, {Key::Space, "jump"}};

// One line a step and a wait line before each segment; "{}" writes the shortest text that reads
// back as the same float.
std::string Write(const ScriptedInput& script) {
    std::string text;
    int segment = 0;
    for (const ScriptedInput::Step& step : script.steps()) {
        for (; segment < step.segment; ++segment)
            text += fmt::format("wait {}\n", script.waits()[segment]);
        text += fmt::format("{}", step.time);
        for (const auto& [key, name] : kControls) {
            if (step.held.test(bopli::KeyIndex(key)))
                text += fmt::format(" {}", name);
        }
        text += step.held.none() ? " none\n" : "\n";
    }
    return text;
}

bool SameSteps(const std::vector<ScriptedInput::Step>& a,
               const std::vector<ScriptedInput::Step>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.time == y.time && x.held == y.held && x.segment == y.segment;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using bopli::fuzz::Check;
    const auto script = ScriptedInput::Parse(bopli::fuzz::AsText(data, size), "fuzz");
    if (!script)
        return 0;
    const std::vector<ScriptedInput::Step>& steps = script.input->steps();
    KeySet scripted;
    for (const auto& [key, name] : kControls)
        scripted.set(bopli::KeyIndex(key));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Check(std::isfinite(steps[i].time) && steps[i].time >= 0, "times are seconds >= 0");
        Check(
            i == 0 || steps[i].segment > steps[i - 1].segment || steps[i].time > steps[i - 1].time,
            "times increase between waits");
        Check((steps[i].held & ~scripted).none(), "steps hold only scripted controls");
    }
    const auto again = ScriptedInput::Parse(Write(*script.input), "written");
    Check(again && SameSteps(again.input->steps(), steps), "a script survives a round trip");
    return 0;
}
