#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"

namespace bopli {

// Plays the animations of a skeleton on tracks (the game uses track 0). Each track has a
// current entry and a queue. Events are raised during Update, SetAnimation and ClearTrack:
//   startEvent     an entry becomes current
//   endEvent       a started entry stops being current (replaced, cleared, or followed by
//                  the next queued entry)
//   completeEvent  an entry reaches the end of its animation; every loop when looping
//   eventEvent     an entry passes a timed event of its animation (name)
// Handlers may change the state; what they replace is not advanced further that update.
// An unknown animation name logs a warning and changes nothing.
class AnimationState {
public:
    using EntryPtr = std::shared_ptr<TrackEntry>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Plays now, dropping the queue. Without a loop argument the authored loop mode is used.
    EntryPtr SetAnimation(int track, std::string_view name, std::optional<bool> loop = {});
    // Queues after the track's last entry: it starts `delay` seconds after that entry ends (its
    // duration; for a looping one, the end of the loop in progress). On an empty track it
    // plays after `delay`.
    EntryPtr AddAnimation(int track, std::string_view name, std::optional<bool> loop = {},
                          float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();
    // nullptr when the track is empty.
    EntryPtr GetCurrent(int track) const;

    void Update(float delta);

    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0 ? 0 : scale; }

    Event<const TrackEntry&> startEvent;
    Event<const TrackEntry&> endEvent;
    Event<const TrackEntry&> completeEvent;
    Event<const TrackEntry&, const std::string&> eventEvent;

private:
    struct Track {
        EntryPtr current;
        std::deque<EntryPtr> queue;
    };

    EntryPtr NewEntry(int track, std::string_view name, std::optional<bool> loop);
    Track& TrackAt(int track);
    // Makes entry current, raising endEvent for the one it replaces and startEvent for it.
    void Replace(int track, EntryPtr entry);
    void UpdateTrack(int track, float delta);
    // Raises the timed events and completions in (from, to]; false once a handler replaced
    // the entry.
    bool RaiseEvents(int track, const EntryPtr& entry, float from, float to);
    bool IsCurrent(int track, const EntryPtr& entry) const;

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Track> m_tracks;
    float m_timeScale = 1;
};

}  // namespace bopli
