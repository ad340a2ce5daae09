#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputBackend.h"
#include "engine/input/Key.h"

namespace bopli {

struct ScriptParseResult;

// Replays an input timeline (content/levels/NAME.script). One instruction a line,
// "<time-seconds> <control>...": from that time on, hold exactly these controls
// (left, right, jump = Space, up, down, enter, escape, or none). "<time-seconds> tap|hold|release
// NAME" works the on-screen object NAME with a finger at its centre: a tap presses and lifts it on
// the next frame, a hold presses it until the release of the same name. "wait NAME" (no time)
// waits, once the lines before it have played, until the object NAME is shown or the runner signals
// NAME (Signal); "when x|y >=|<= NUMBER" (no time) waits likewise until the tracked position
// (SetTracker: the ball's, in world units) is there. The times of the lines after a wait count
// from the frame it ended. '#' starts a comment; blank lines are skipped. Times increase from
// line to line between waits.
//   # roll right, jump the gap once the ball is near it
//   0.0 right
//   when x >= 14.5
//   0 right jump
//   0.2 right
//   wait button-play
//   0.5 tap button-play
// Times are scaled game time since the first frame the script was sampled in (or since the
// wait). A pointer line whose object the locator cannot find stops the timeline's pointer
// lines with error(); a position wait without a tracked position waits on.
class ScriptedInput : public InputBackend {
public:
    struct Step {
        float time = 0;
        KeySet held;
        int segment = 0;  // the number of waits before the line
    };
    enum class PointerAction { Tap, Hold, Release };
    struct PointerStep {
        float time = 0;
        PointerAction action = PointerAction::Tap;
        std::string target;
        int line = 0;
        int segment = 0;
    };
    // "when x >= 12.5": the tracked position's coordinate at or past a value.
    struct Place {
        int axis = 0;  // 0: x, 1: y
        bool atLeast = true;
        float value = 0;

        bool Reached(Vector2 position) const;
    };
    // What a segment waits for before it starts: an on-screen object or signal, or a place.
    struct Wait {
        std::string name;  // empty for a place
        std::optional<Place> place;
    };
    // The output pixel at the centre of the shown on-screen object of that name, or none.
    using Locator = std::function<std::optional<Vector2>(std::string_view name)>;
    // The position that places are compared with, or none while there is nothing to track.
    using Tracker = std::function<std::optional<Vector2>()>;

    // waits[i] is what segment i + 1 waits for.
    explicit ScriptedInput(std::vector<Step> steps, std::vector<PointerStep> pointers = {},
                           std::vector<Wait> waits = {}, std::string source = "<script>")
        : m_steps(std::move(steps)),
          m_pointers(std::move(pointers)),
          m_waits(std::move(waits)),
          m_source(std::move(source)) {}

    // Errors read "source:line: message".
    static ScriptParseResult Parse(std::string_view text, std::string_view source = "<script>");
    static ScriptParseResult Load(const std::string& path);

    const std::vector<Step>& steps() const { return m_steps; }
    const std::vector<PointerStep>& pointerSteps() const { return m_pointers; }
    const std::vector<Wait>& waits() const { return m_waits; }
    // The time of the last line of a segment (from its start), 0 for one without lines.
    float SegmentEnd(int segment) const;
    // Whether every line has been played.
    bool finished() const;

    // Moves every timed line (key and pointer lines, before play) by offset() seconds, called
    // once a line in the order of the file's key lines, then its pointer lines. A line never
    // moves before 0 or before the line it followed in its segment.
    void MoveTimes(const std::function<float()>& offset);

    void SetLocator(Locator locator) { m_locator = std::move(locator); }
    void SetTracker(Tracker tracker) { m_tracker = std::move(tracker); }
    // An event of the game a wait may be for; it counts only while a wait is pending.
    void Signal(std::string_view name);
    // Lets go of the held keys until the next key line.
    void ReleaseKeys() { m_keysReleased = true; }
    // "source:line: ..." once a pointer line could not be played.
    const std::string& error() const { return m_error; }

    void Sample(InputState& state) override;

private:
    // The key lines played by a time since the current segment's start, and the keys held.
    std::size_t KeyLinesPlayed(float elapsed) const;
    KeySet HeldAt(float elapsed) const;
    void PlayPointers(InputState& state, float elapsed);
    // The current segment has played and a wait follows.
    bool Waiting() const;
    // Starts the next segment once the current one has played and its wait is over.
    void AdvanceSegment(float now);

    std::vector<Step> m_steps;
    std::vector<PointerStep> m_pointers;
    std::vector<Wait> m_waits;
    std::string m_source;
    Locator m_locator;
    Tracker m_tracker;
    std::size_t m_nextPointer = 0;
    std::vector<int> m_tapsToLift;
    std::map<std::string, int> m_heldFingers;  // touch ids by the object held
    std::string m_error;
    std::optional<float> m_startTime;  // of the current segment
    int m_segment = 0;
    std::vector<std::string> m_signals;  // arrived while the pending wait was waiting
    bool m_keysReleased = false;
    std::size_t m_keyLinesPlayed = 0;
};

struct ScriptParseResult {
    std::optional<ScriptedInput> input;
    std::string error;

    explicit operator bool() const { return input.has_value(); }
};

}  // namespace bopli
