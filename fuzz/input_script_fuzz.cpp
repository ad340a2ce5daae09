// Fuzz target for input scripts: a script that parses has key steps at increasing times between
// its waits, each holding only the scripted controls, and its key steps and waits write back to
// a script that parses to the same steps and waits.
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

std::string WaitLine(const ScriptedInput::Wait& wait) {
    if (!wait.place)
        return fmt::format("wait {}\n", wait.name);
    return fmt::format("when {} {} {}\n", wait.place->axis == 0 ? "x" : "y",
                       wait.place->atLeast ? ">=" : "<=", wait.place->value);
}

// One line a step and a wait line before each segment; "{}" writes the shortest text that reads
// back as the same float.
std::string Write(const ScriptedInput& script) {
    std::string text;
    int segment = 0;
    for (const ScriptedInput::Step& step : script.steps()) {
        for (; segment < step.segment; ++segment)
            text += WaitLine(script.waits()[segment]);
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

bool SameWaits(const std::vector<ScriptedInput::Wait>& a,
               const std::vector<ScriptedInput::Wait>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.name == y.name && x.place.has_value() == y.place.has_value() &&
               (!x.place ||
                (x.place->axis == y.place->axis && x.place->atLeast == y.place->atLeast &&
                 x.place->value == y.place->value));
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
    // Waits after the last step are not written back.
    const std::size_t written = steps.empty() ? 0 : static_cast<std::size_t>(steps.back().segment);
    const std::vector<ScriptedInput::Wait>& waits = script.input->waits();
    Check(SameWaits(std::vector(waits.begin(), waits.begin() + written), again.input->waits()),
          "its waits survive a round trip");
    return 0;
}
