#include "engine/input/ScriptedInput.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/TextFile.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"

namespace bopli {

namespace {

// Accumulated float frame times land a hair either side of a step's time.
constexpr float kTimeTolerance = 1e-4f;

struct Control {
    std::string_view name;
    std::optional<Key> key;
};
constexpr Control kControls[] = {
    {"left", Key::Left}, {"right", Key::Right}, {"jump", Key::Space}, {"none", std::nullopt}};

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    constexpr std::string_view kSpace = " \t\r";
    std::size_t pos = line.find_first_not_of(kSpace);
    while (pos != std::string_view::npos) {
        std::size_t end = line.find_first_of(kSpace, pos);
        words.push_back(line.substr(pos, end - pos));
        pos = line.find_first_not_of(kSpace, end);
    }
    return words;
}

std::optional<float> ParseTime(std::string_view word) {
    float value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

// The keys of one line's controls, or an error message.
std::optional<KeySet> ParseControls(const std::vector<std::string_view>& words,
                                    std::string& error) {
    if (words.size() < 2) {
        error = "missing controls (use 'none' to release everything)";
        return std::nullopt;
    }
    KeySet held;
    bool none = false;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const Control* control = std::find_if(std::begin(kControls), std::end(kControls),
                                              [&](const Control& c) { return c.name == words[i]; });
        if (control == std::end(kControls)) {
            error =
                fmt::format("unknown control '{}' (expected left, right, jump or none)", words[i]);
            return std::nullopt;
        }
        if (control->key)
            held.set(KeyIndex(*control->key));
        else
            none = true;
    }
    if (none && held.any()) {
        error = "'none' cannot be combined with other controls";
        return std::nullopt;
    }
    return held;
}

}  // namespace

ScriptParseResult ScriptedInput::Parse(std::string_view text, std::string_view source) {
    std::vector<Step> steps;
    int lineNumber = 0;
    auto fail = [&](const std::string& message) {
        return ScriptParseResult{std::nullopt,
                                 fmt::format("{}:{}: {}", source, lineNumber, message)};
    };
    while (!text.empty()) {
        ++lineNumber;
        std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        line = line.substr(0, line.find('#'));
        std::vector<std::string_view> words = Words(line);
        if (words.empty())
            continue;

        std::optional<float> time = ParseTime(words[0]);
        if (!time)
            return fail(fmt::format("bad time '{}' (expected seconds >= 0)", words[0]));
        if (!steps.empty() && *time <= steps.back().time)
            return fail(fmt::format("time {} does not come after the previous time {}", *time,
                                    steps.back().time));
        std::string error;
        std::optional<KeySet> held = ParseControls(words, error);
        if (!held)
            return fail(error);
        steps.push_back({*time, *held});
    }
    return {ScriptedInput(std::move(steps)), {}};
}

ScriptParseResult ScriptedInput::Load(const std::string& path) {
    const Result<std::string> text = ReadTextFile(path);
    if (!text.ok())
        return {std::nullopt, text.error()};
    return Parse(text.value(), path);
}

KeySet ScriptedInput::HeldAt(float elapsed) const {
    KeySet held;
    for (const Step& step : m_steps) {
        if (step.time > elapsed + kTimeTolerance)
            break;
        held = step.held;
    }
    return held;
}

void ScriptedInput::Sample(InputState& state) {
    if (!m_startTime)
        m_startTime = Time::time();
    state.SetKeys(HeldAt(Time::time() - *m_startTime));
}

}  // namespace bopli
