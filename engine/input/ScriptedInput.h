#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputBackend.h"
#include "engine/input/Key.h"

namespace bopli {

struct ScriptParseResult;

// Replays an input timeline (content/levels/NAME.script). One instruction a line,
// "<time-seconds> <control>...": from that time on, hold exactly these controls
// (left, right, jump = Space, or none). '#' starts a comment; blank lines are skipped.
//   # roll right, jump the gap
//   0.0 right
//   1.2 right jump
// Times are scaled game time since the first frame the script was sampled in.
class ScriptedInput : public InputBackend {
public:
    struct Step {
        float time = 0;
        KeySet held;
    };

    explicit ScriptedInput(std::vector<Step> steps) : m_steps(std::move(steps)) {}

    // Errors read "source:line: message".
    static ScriptParseResult Parse(std::string_view text, std::string_view source = "<script>");
    static ScriptParseResult Load(const std::string& path);

    const std::vector<Step>& steps() const { return m_steps; }

    void Sample(InputState& state) override;

private:
    // The keys held at a time since the start.
    KeySet HeldAt(float elapsed) const;

    std::vector<Step> m_steps;
    std::optional<float> m_startTime;
};

struct ScriptParseResult {
    std::optional<ScriptedInput> input;
    std::string error;

    explicit operator bool() const { return input.has_value(); }
};

}  // namespace bopli
