/*
 * Moves each track's current entry forward in time, reports what it passed and hands over to
 * queued entries. SetAnimation and AddAnimation build an entry through NewEntry, then make it
 * current through Replace or queue it with the predecessor's track time at which it takes over.
 * UpdateTrack relies on RaiseEvents for timed events and completions, and on Replace for the
 * handover. Handlers may replace entries or grow m_tracks during an event, so the code indexes
 * m_tracks afresh afterwards and asks IsCurrent before it goes on with an entry.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace bopli {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : m_data(data ? std::move(data) : SkeletonData::Empty()) {}

// Fails before any track is touched, so callers can return nullptr with the state unchanged.
AnimationState::EntryPtr AnimationState::NewEntry(int track, std::string_view name,
                                                  std::optional<bool> loop) {
    if (track < 0) {
        Log::Warning("skeleton '{}': no track {}", m_data->name(), track);
        return nullptr;
    }
    const AnimationData* animation = m_data->FindAnimation(name);
    if (!animation) {
        Log::Warning("skeleton '{}': no animation '{}'", m_data->name(), name);
        return nullptr;
    }
    return std::make_shared<TrackEntry>(track, *animation, loop.value_or(animation->loop));
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    if (static_cast<std::size_t>(track) >= m_tracks.size())
        m_tracks.resize(track + 1);
    return m_tracks[track];
}

AnimationState::EntryPtr AnimationState::SetAnimation(int track, std::string_view name,
                                                      std::optional<bool> loop) {
    EntryPtr entry = NewEntry(track, name, loop);
    if (!entry)
        return nullptr;
    // Cleared before Replace, so that what a handler queues during its events is kept.
    TrackAt(track).queue.clear();
    Replace(track, entry);
    return entry;
}

AnimationState::EntryPtr AnimationState::AddAnimation(int track, std::string_view name,
                                                      std::optional<bool> loop, float delay) {
    EntryPtr entry = NewEntry(track, name, loop);
    if (!entry)
        return nullptr;
    Track& t = TrackAt(track);
    const TrackEntry* last = t.queue.empty() ? t.current.get() : t.queue.back().get();
    if (!last) {
        entry->m_delay = std::max(delay, 0.0f);
        Replace(track, entry);
        return entry;
    }
    const float duration = last->duration();
    // A queued entry has track time 0, so its end is one duration, looping or not. Looping with
    // duration 2 at track time 5 gives 2 * (1 + 2) = 6; not looping gives max(2, 5) = 5, which is
    // now.
    float end = last->m_trackTime;
    if (duration > 0) {
        end = last->m_loop ? duration * (1 + std::floor(last->m_trackTime / duration))
                           : std::max(duration, last->m_trackTime);
    }
    entry->m_startAt = std::max(end + delay, 0.0f);
    t.queue.push_back(entry);
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= m_tracks.size())
        return;
    m_tracks[track].queue.clear();
    Replace(track, nullptr);
}

void AnimationState::ClearTracks() {
    for (std::size_t i = 0; i < m_tracks.size(); ++i)
        ClearTrack(static_cast<int>(i));
}

AnimationState::EntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= m_tracks.size())
        return nullptr;
    return m_tracks[track].current;
}

bool AnimationState::IsCurrent(int track, const EntryPtr& entry) const {
    return m_tracks[track].current == entry;
}

// The new entry is in place before endEvent is raised, so handlers see it as current. If one of
// them replaces it, it has not started and gets neither startEvent nor endEvent.
void AnimationState::Replace(int track, EntryPtr entry) {
    EntryPtr old = std::exchange(m_tracks[track].current, entry);
    if (old && old->m_started)
        endEvent.Raise(*old);
    if (entry && IsCurrent(track, entry)) {
        entry->m_started = true;
        startEvent.Raise(*entry);
    }
}

void AnimationState::Update(float delta) {
    delta *= m_timeScale;
    for (std::size_t i = 0; i < m_tracks.size(); ++i)
        UpdateTrack(static_cast<int>(i), delta);
}

void AnimationState::UpdateTrack(int track, float delta) {
    while (EntryPtr entry = m_tracks[track].current) {
        if (entry->m_delay > 0) {
            entry->m_delay -= delta;
            if (entry->m_delay > 0)
                return;
            // With a delay of 0.3 and a delta of 0.5, the entry plays for the remaining 0.2.
            delta = -entry->m_delay;
            entry->m_delay = 0;
        }
        const float from = entry->m_trackTime;
        float to = from + delta;
        EntryPtr next = m_tracks[track].queue.empty() ? nullptr : m_tracks[track].queue.front();
        const bool switching = next && to >= next->m_startAt;
        // From 0.9 with delta 0.3 and a start at 1.0, the entry stops at 1.0 and 0.2 carries over.
        // A start already passed must not move time backwards, hence the max.
        if (switching)
            to = std::max(next->m_startAt, from);
        if (!RaiseEvents(track, entry, from, to))
            return;
        entry->m_trackTime = to;
        if (!switching)
            return;
        delta = from + delta - to;  // carried into the next entry
        // next is still at the front: a handler can add behind it, but clearing the queue also
        // replaces the entry, and that case has returned above.
        m_tracks[track].queue.pop_front();
        Replace(track, next);
    }
}

bool AnimationState::RaiseEvents(int track, const EntryPtr& entry, float from, float to) {
    const bool first = !entry->m_advanced;
    entry->m_advanced = true;
    const AnimationData& animation = entry->animation();
    const float duration = animation.duration;
    // The range leaves out from, so an event at 0.5 fires in the update that ends at 0.5 and not
    // again in the next one.
    auto reached = [&](float t) { return (first ? t >= from : t > from) && t <= to; };

    // A looping animation of no length completes once per update.
    const bool zeroLength = duration <= 0;
    if (zeroLength && !first && !(entry->m_loop && to > from))
        return true;
    // With duration 1, looping from 0.8 to 2.3 visits loops 0 to 2 and completes at 1 and 2.
    // Without looping, lastLoop stays 0, so nothing is visited once from has reached the end.
    const int firstLoop = zeroLength ? 0 : static_cast<int>(std::floor(from / duration));
    const int lastLoop =
        zeroLength || !entry->m_loop ? 0 : static_cast<int>(std::floor(to / duration));
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        const float start = loop * duration;
        for (const AnimationEventData& event : animation.events) {
            if (zeroLength || reached(start + event.time)) {
                eventEvent.Raise(*entry, event.name);
                if (!IsCurrent(track, entry))
                    return false;
            }
        }
        if (zeroLength || reached(start + duration)) {
            completeEvent.Raise(*entry);
            if (!IsCurrent(track, entry))
                return false;
        }
    }
    return true;
}

}  // namespace bopli
