/*
 * Plays a text script as keyboard and touch input. Parse turns the text into key lines, pointer
 * lines and waits; each wait closes a segment, and times count from the start of their segment.
 * Sample first lets AdvanceSegment pass a wait that is over, then holds the keys of the latest key
 * line due and has PlayPointers run the pointer lines due. Objects and places are looked up
 * through m_locator and m_tracker. The first pointer target not found sets m_error, which stops
 * pointers and waits.
 */
#include "engine/input/ScriptedInput.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/TextFile.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"

namespace bopli {

namespace {

// Accumulated float frame times land a hair either side of a step's time.
constexpr float kScriptTimeTolerance = 1e-4f;

struct Control {
    std::string_view name;
    std::optional<Key> key;
};
constexpr Control kControls[] = {
    {"left", Key::Left}, {"right", Key::Right}, {"jump", Key::Space},    {"up", Key::Up},
    {"down", Key::Down}, {"enter", Key::Enter}, {"escape", Key::Escape}, {"none", std::nullopt}};

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    constexpr std::string_view kSpace = " \t\r";
    std::size_t pos = line.find_first_not_of(kSpace);
    while (pos != std::string_view::npos) {
        std::size_t end = line.find_first_of(kSpace, pos);
        // For the last word end is npos: substr clips the overlong count, and the next search from
        // npos finds nothing and ends the loop. The words are views into line and last only as
        // long as its text.
        words.push_back(line.substr(pos, end - pos));
        pos = line.find_first_not_of(kSpace, end);
    }
    return words;
}

std::optional<float> ParseTime(std::string_view word) {
    float value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be the number, so '1.5s' is refused; from_chars also reads 'inf' and
    // 'nan', hence the isfinite test.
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
            error = fmt::format(
                "unknown control '{}' (expected left, right, jump, up, down, enter, "
                "escape or none)",
                words[i]);
            return std::nullopt;
        }
        if (control->key)
            held.set(KeyIndex(*control->key));
        else
            none = true;
    }
    // 'none' alone returns an empty set, which is a valid result and releases all keys.
    if (none && held.any()) {
        error = "'none' cannot be combined with other controls";
        return std::nullopt;
    }
    return held;
}

struct PointerWord {
    std::string_view name;
    ScriptedInput::PointerAction action;
};
constexpr PointerWord kPointerWords[] = {{"tap", ScriptedInput::PointerAction::Tap},
                                         {"hold", ScriptedInput::PointerAction::Hold},
                                         {"release", ScriptedInput::PointerAction::Release}};

// Null is no error here: Parse then reads the line as key controls.
const PointerWord* FindPointerWord(std::string_view word) {
    for (const PointerWord& p : kPointerWords) {
        if (p.name == word)
            return &p;
    }
    return nullptr;
}

// Touch ids of scripted fingers, clear of the mouse's and the first real fingers'.
constexpr int kFirstScriptedTouch = 1000;

// "when x >= 12.5" without its first word, or an error message.
std::optional<ScriptedInput::Place> ParsePlace(const std::vector<std::string_view>& words,
                                               std::string& error) {
    constexpr const char* kForm = "'when' takes a place: x or y, >= or <=, and a number";
    if (words.size() != 4 || (words[1] != "x" && words[1] != "y") ||
        (words[2] != ">=" && words[2] != "<=")) {
        error = kForm;
        return std::nullopt;
    }
    float value = 0;
    const std::string_view number = words[3];
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A place, unlike a time, may be negative.
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
        error = fmt::format("bad place '{}' (expected a number)", number);
        return std::nullopt;
    }
    return ScriptedInput::Place{words[1] == "x" ? 0 : 1, words[2] == ">=", value};
}

}  // namespace

ScriptParseResult ScriptedInput::Parse(std::string_view text, std::string_view source) {
    std::vector<Step> steps;
    std::vector<PointerStep> pointers;
    std::vector<std::string> holding;
    std::vector<Wait> waits;
    float lastTime = -1;  // none yet in this segment: times are >= 0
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

        // The number of waits read so far is the segment a line belongs to: after two waits, lines
        // go into segment 2.
        const int segment = static_cast<int>(waits.size());
        if (words[0] == "wait") {
            if (words.size() != 2)
                return fail("'wait' takes one on-screen object name");
            waits.push_back({std::string(words[1]), std::nullopt});
            lastTime = -1;
            continue;
        }
        if (words[0] == "when") {
            std::string error;
            std::optional<Place> place = ParsePlace(words, error);
            if (!place)
                return fail(error);
            waits.push_back({{}, place});
            lastTime = -1;
            continue;
        }
        std::optional<float> time = ParseTime(words[0]);
        if (!time)
            return fail(fmt::format("bad time '{}' (expected seconds >= 0)", words[0]));
        // Key and pointer lines share lastTime, so both lists end up sorted by segment and time,
        // as the playback loops need; two lines at the same time are refused.
        if (*time <= lastTime)
            return fail(
                fmt::format("time {} does not come after the previous time {}", *time, lastTime));
        lastTime = *time;
        if (const PointerWord* word = words.size() > 1 ? FindPointerWord(words[1]) : nullptr) {
            if (words.size() != 3)
                return fail(fmt::format("'{}' takes one on-screen object name", word->name));
            // holding mirrors the fingers that will be down at this point of the playback. It is
            // not cleared at a wait, so a finger held in one segment can be released in a later
            // one.
            const std::string target(words[2]);
            const auto held = std::find(holding.begin(), holding.end(), target);
            if (word->action == PointerAction::Release && held == holding.end())
                return fail(fmt::format("release of '{}', which is not held", target));
            if (word->action != PointerAction::Release && held != holding.end())
                return fail(fmt::format("'{}' is held already", target));
            if (word->action == PointerAction::Hold)
                holding.push_back(target);
            if (word->action == PointerAction::Release)
                holding.erase(held);
            pointers.push_back({*time, word->action, target, lineNumber, segment});
            continue;
        }
        std::string error;
        std::optional<KeySet> held = ParseControls(words, error);
        if (!held)
            return fail(error);
        steps.push_back({*time, *held, segment});
    }
    return {
        ScriptedInput(std::move(steps), std::move(pointers), std::move(waits), std::string(source)),
        {}};
}

ScriptParseResult ScriptedInput::Load(const std::string& path) {
    const Result<std::string> text = ReadTextFile(path);
    if (!text.ok())
        return {std::nullopt, text.error()};
    return Parse(text.value(), path);
}

bool ScriptedInput::Place::Reached(Vector2 position) const {
    const float at = axis == 0 ? position.x : position.y;
    return atLeast ? at >= value : at <= value;
}

// Calls offset once for each line and adds the result. A time cannot fall below 0 or below the
// already moved time of the line before it in its segment: times 1 and 1.2 with offsets 0.5 and
// -0.1 both become 1.5. Key and pointer lines are moved separately, so order is kept within each
// list, not between them.
void ScriptedInput::MoveTimes(const std::function<float()>& offset) {
    auto move = [&offset](auto& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            float earliest = 0;
            if (i > 0 && lines[i - 1].segment == lines[i].segment)
                earliest = lines[i - 1].time;
            lines[i].time = std::max(earliest, lines[i].time + offset());
        }
    };
    move(m_steps);
    move(m_pointers);
}

// Lines of earlier segments count whatever their time, and the first line not yet due ends the
// search because the lines are in playback order.
std::size_t ScriptedInput::KeyLinesPlayed(float elapsed) const {
    std::size_t count = 0;
    for (const Step& step : m_steps) {
        if (step.segment > m_segment ||
            (step.segment == m_segment && step.time > elapsed + kScriptTimeTolerance))
            break;
        ++count;
    }
    return count;
}

// The latest due line alone decides the keys and holds until the next, even across a wait: with
// 'right' at 1 and 'jump' at 2, 1.5 gives only right and 2.5 only jump.
KeySet ScriptedInput::HeldAt(float elapsed) const {
    const std::size_t count = KeyLinesPlayed(elapsed);
    return count == 0 ? KeySet{} : m_steps[count - 1].held;
}

// Gives 0 for a segment without lines, so its wait begins at once.
float ScriptedInput::SegmentEnd(int segment) const {
    float end = 0;
    for (const Step& step : m_steps)
        end = step.segment == segment ? std::max(end, step.time) : end;
    for (const PointerStep& step : m_pointers)
        end = step.segment == segment ? std::max(end, step.time) : end;
    return end;
}

bool ScriptedInput::finished() const {
    return m_segment == static_cast<int>(m_waits.size()) && m_nextPointer == m_pointers.size() &&
           m_startTime &&
           Time::time() - *m_startTime + kScriptTimeTolerance >= SegmentEnd(m_segment);
}

void ScriptedInput::Sample(InputState& state) {
    const float now = Time::time();
    if (!m_startTime)
        m_startTime = now;
    // Passing a wait moves m_startTime to now, so elapsed must be computed after this.
    AdvanceSegment(now);
    const float elapsed = now - *m_startTime;
    const std::size_t keyLines = KeyLinesPlayed(elapsed);
    // m_keysReleased keeps all keys up only until another key line falls due.
    if (keyLines != m_keyLinesPlayed) {
        m_keyLinesPlayed = keyLines;
        m_keysReleased = false;
    }
    state.SetKeys(m_keysReleased ? KeySet{} : HeldAt(elapsed));
    PlayPointers(state, elapsed);
}

// True once the last time in the current segment is reached and its pointer lines are played, with
// a wait still to pass. An error makes it false, so the script enters no further segment.
bool ScriptedInput::Waiting() const {
    return m_error.empty() && m_segment < static_cast<int>(m_waits.size()) && m_startTime &&
           Time::time() - *m_startTime + kScriptTimeTolerance >= SegmentEnd(m_segment) &&
           (m_nextPointer == m_pointers.size() || m_pointers[m_nextPointer].segment > m_segment);
}

// A signal given outside a wait is dropped, so it cannot end a wait that starts later.
void ScriptedInput::Signal(std::string_view name) {
    if (Waiting())
        m_signals.emplace_back(name);
}

void ScriptedInput::AdvanceSegment(float now) {
    if (!Waiting())
        return;
    const Wait& wait = m_waits[m_segment];
    bool over = false;
    if (wait.place) {
        const std::optional<Vector2> position = m_tracker ? m_tracker() : std::nullopt;
        over = position && wait.place->Reached(*position);
    } else {
        // A named wait ends by a signal of that name or as soon as the locator finds such an
        // object.
        over = std::ranges::count(m_signals, wait.name) > 0 || (m_locator && m_locator(wait.name));
    }
    if (over) {
        ++m_segment;
        m_startTime = now;
        // At most one wait passes per call, and the next one needs its own signals.
        m_signals.clear();
    }
}

void ScriptedInput::PlayPointers(InputState& state, float elapsed) {
    // Taps of the previous call are lifted before new touches start, so a tap stays down from one
    // Sample to the next; the exchange empties the list for the taps below.
    for (int id : std::exchange(m_tapsToLift, {}))
        state.TouchUp(id);
    while (m_error.empty() && m_nextPointer < m_pointers.size() &&
           m_pointers[m_nextPointer].segment == m_segment &&
           m_pointers[m_nextPointer].time <= elapsed + kScriptTimeTolerance) {
        // The index of the step gives each new touch its own id: the third pointer line gets 1002.
        // A release uses the id of its hold instead.
        const int id = kFirstScriptedTouch + static_cast<int>(m_nextPointer);
        const PointerStep& step = m_pointers[m_nextPointer++];
        if (step.action == PointerAction::Release) {
            // Parse accepts a release only after a hold of the same target, and a hold that fails
            // stops the pointer lines, so at() finds the entry.
            state.TouchUp(m_heldFingers.at(step.target));
            m_heldFingers.erase(step.target);
            continue;
        }
        const std::optional<Vector2> pixel = m_locator ? m_locator(step.target) : std::nullopt;
        if (!pixel) {
            m_error = fmt::format("{}:{}: no on-screen object named '{}' is shown at {} s",
                                  m_source, step.line, step.target, step.time);
            return;
        }
        state.TouchDown(id, *pixel);
        if (step.action == PointerAction::Tap) {
            m_tapsToLift.push_back(id);
        } else {
            m_heldFingers[step.target] = id;
        }
    }
}

}  // namespace bopli
