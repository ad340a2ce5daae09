#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace bopli {

class Component;

using RoutineId = uint64_t;

// Runs the routines of all components. A routine stopped while it runs is destroyed as
// soon as it suspends.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait; returns 0 when it already ended.
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineId id) const;
    void Tick();
    std::size_t Count() const;

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        Routine::Handle root;
        bool stopped = false;
    };

    Entry* Find(RoutineId id);
    void MarkStopped(Entry& entry);
    static Routine::Handle Leaf(Routine::Handle root);
    static bool Due(const Routine::promise_type& p);
    void Resume(RoutineId id, Routine::Handle root);
    void Compact();

    std::vector<Entry> m_entries;
    RoutineId m_nextId = 0;
    int m_running = 0;
    bool m_dirty = false;
};

}  // namespace bopli
