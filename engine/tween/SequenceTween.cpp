/*
 * Builds and plays a timeline of nested tweens and callbacks. Before the start, the adding methods
 * give items absolute start times and stretch m_duration to cover them. During play, Render turns
 * loop cursors into timeline positions, and RenderTimeline seeks the nested tweens and fires the
 * callbacks it crosses, in the order the items were added. Both stop as soon as Interrupted
 * reports that a callback disturbed the run identified by the serial.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace bopli {

namespace {
// Starting points of a pass that must include the callbacks sitting on its first instant.
constexpr double kBeforeStart = -std::numeric_limits<double>::infinity();
constexpr double kAfterEnd = std::numeric_limits<double>::infinity();
}  // namespace

SequenceTween::SequenceTween() : TweenCore(0) {
    m_ease = Ease::Linear;
}

bool SequenceTween::CanEdit() const {
    if (m_killed)
        return false;
    if (m_started) {
        Log::Warning("Sequence: cannot add to a sequence that has started");
        return false;
    }
    return true;
}

bool SequenceTween::Accepts(const TweenCore* tween) const {
    if (!CanEdit())
        return false;
    const char* problem = nullptr;
    if (!tween || tween->m_killed)
        problem = "a killed tween";
    else if (tween->IsNested())
        problem = "a tween already nested in a sequence";
    else if (tween->m_started)
        problem = "a tween that has started";
    // Climbing the parents from this sequence also finds indirect cycles, such as adding an outer
    // sequence to one nested in it. A cycle would make the sequences own each other and rendering
    // recurse without end.
    for (const TweenCore* s = this; s && !problem; s = s->m_parent) {
        if (s == tween)
            problem = "a sequence into itself";
    }
    if (problem) {
        Log::Warning("Sequence: cannot nest {}", problem);
        return false;
    }
    return true;
}

void SequenceTween::Add(double at, std::shared_ptr<TweenCore> tween) {
    if (!Accepts(tween.get()))
        return;
    // An endless tween has no finite length by which to extend the timeline.
    if (tween->Loops() < 0) {
        Log::Warning("Sequence: a nested tween cannot loop forever; it plays once");
        tween->m_loops = 1;
    }
    at = std::max(at, 0.0);
    tween->m_parent = this;
    const double start = at + tween->m_delay;
    // Appending a tween with delay 0.5 and total length 2 to a timeline of length 1 gives start
    // 1.5 and a new length of 3.5.
    m_duration = static_cast<float>(std::max<double>(m_duration, start + tween->TotalDuration()));
    // Kept without the delay, so that a joined tween shares the slot and applies its own delay.
    m_lastAt = at;
    m_items.push_back({start, std::move(tween), nullptr});
}

void SequenceTween::Append(std::shared_ptr<TweenCore> tween) {
    Add(m_duration, std::move(tween));
}

void SequenceTween::Join(std::shared_ptr<TweenCore> tween) {
    Add(m_lastAt, std::move(tween));
}

void SequenceTween::Insert(double at, std::shared_ptr<TweenCore> tween) {
    Add(at, std::move(tween));
}

void SequenceTween::Prepend(std::shared_ptr<TweenCore> tween) {
    // Checked here as well as in Add, because the shift would already have moved the other items
    // when Add refuses.
    if (!Accepts(tween.get()))
        return;
    Shift(tween->m_delay + tween->TotalDuration());
    Add(0, std::move(tween));
}

void SequenceTween::AppendInterval(float seconds) {
    if (CanEdit())
        m_duration += std::max(seconds, 0.0f);
}

void SequenceTween::PrependInterval(float seconds) {
    if (CanEdit())
        Shift(std::max(seconds, 0.0f));
}

// Moves m_lastAt along with the items, so a later Join still lines up with the tween added last.
void SequenceTween::Shift(double seconds) {
    for (Item& item : m_items)
        item.start += seconds;
    m_lastAt += seconds;
    m_duration = static_cast<float>(m_duration + seconds);
}

// Leaves m_lastAt alone: a Join after a callback refers to the last tween, not to the callback.
void SequenceTween::InsertCallback(double at, TweenCallback callback) {
    if (!CanEdit() || !callback)
        return;
    at = std::max(at, 0.0);
    m_duration = static_cast<float>(std::max<double>(m_duration, at));
    m_items.push_back({at, nullptr, std::move(callback)});
}

void SequenceTween::Render(Cursor a, Cursor b, bool first, bool callbacks) {
    const uint32_t serial = m_serial;
    // A callback at 0 is not crossed by a pass starting from 0, since the starting position is
    // excluded; minus infinity includes it.
    double position = first ? kBeforeStart : Timeline(a);
    if (!callbacks) {
        RenderTimeline(position, Timeline(b), false, serial);
        return;
    }
    // Loop by loop, so that every callback and nested tween sees each loop; where a loop
    // restarts, the timeline jumps back silently.
    const bool forward = b.loop > a.loop || (b.loop == a.loop && b.fraction >= a.fraction);
    const int direction = forward ? 1 : -1;
    // With restarting loops, linear ease and length 2, going from loop 0 at 0.8 to loop 1 at 0.3
    // plays 1.6 to 2, jumps silently to 0, then plays up to 0.6.
    for (int loop = a.loop; loop != b.loop; loop += direction) {
        const double edge = Timeline({loop, direction > 0 ? 1.0f : 0.0f});
        const double next = Timeline({loop + direction, direction > 0 ? 0.0f : 1.0f});
        if (!RenderTimeline(position, edge, true, serial))
            return;
        position = edge;
        // When the next loop begins where this one ended, there is no jump, and a callback on that
        // edge is not fired a second time.
        if (next != edge) {
            if (!RenderTimeline(edge, next, false, serial))
                return;
            position = next < edge ? kBeforeStart : kAfterEnd;
        }
    }
    RenderTimeline(position, Timeline(b), true, serial);
}

bool SequenceTween::RenderTimeline(double from, double to, bool callbacks, uint32_t serial) {
    const bool forward = to >= from;
    const std::size_t count = m_items.size();
    for (std::size_t k = 0; k < count; ++k) {
        Item& item = m_items[forward ? k : count - 1 - k];
        if (item.tween) {
            // The time is relative to the tween's own start, so it is negative while the timeline
            // has not reached it.
            item.tween->Seek(to - item.start, callbacks);
        } else if (callbacks) {
            // The start of the pass is excluded and its end included: a callback at 1 fires going
            // from 0.9 to 1, but not again from 1 to 1.1.
            const bool crossed = forward ? from < item.start && item.start <= to
                                         : to <= item.start && item.start < from;
            if (crossed)
                item.callback();
        }
        if (Interrupted(serial))
            return false;
    }
    return true;
}

// Goes depth first, visiting a nested sequence before its contents.
void SequenceTween::VisitNested(const std::function<void(TweenCore&)>& visit) {
    for (Item& item : m_items) {
        if (item.tween) {
            visit(*item.tween);
            item.tween->VisitNested(visit);
        }
    }
}

void SequenceTween::MarkKilled() {
    TweenCore::MarkKilled();
    for (Item& item : m_items) {
        if (item.tween)
            item.tween->Drop();
    }
}

void SequenceTween::Release() {
    TweenCore::Release();
    for (Item& item : m_items) {
        if (item.tween)
            item.tween->Release();
        // Frees whatever the callback captured, while the item itself stays in the list.
        item.callback = nullptr;
    }
}

}  // namespace bopli
