/*
 * Keeps the started coroutines in one list and resumes those whose wait is over. Start runs a
 * routine up to its first wait, Tick later polls the innermost awaited routine of each entry, and
 * both go through Resume. Stopping only marks an entry, and Compact frees marked ones later, since
 * a coroutine must not be destroyed while it executes.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace bopli {

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : m_entries) {
        if (entry.root)
            entry.root.destroy();
    }
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root)
        return 0;
    // Ids count up from 1, leaving 0 to mean no routine.
    RoutineId id = ++m_nextId;
    m_entries.push_back({id, owner, root});
    Resume(id, root);
    bool alive = IsRunning(id);
    if (m_running == 0)
        Compact();
    return alive ? id : 0;
}

void RoutineScheduler::Stop(RoutineId id) {
    if (Entry* entry = Find(id))
        MarkStopped(*entry);
    // When a routine stops itself, m_running is above 0 and its frame is left for a later Compact.
    if (m_running == 0)
        Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& entry : m_entries) {
        if (entry.owner == owner)
            MarkStopped(entry);
    }
    if (m_running == 0)
        Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [id](const Entry& e) { return e.id == id && !e.stopped; });
}

std::size_t RoutineScheduler::Count() const {
    return std::count_if(m_entries.begin(), m_entries.end(),
                         [](const Entry& e) { return !e.stopped; });
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) {
    for (auto& entry : m_entries) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

void RoutineScheduler::MarkStopped(Entry& entry) {
    entry.stopped = true;
    m_dirty = true;
}

Routine::Handle RoutineScheduler::Leaf(Routine::Handle root) {
    Routine::Handle h = root;
    // Only the innermost routine holds a live wait; its ancestors' wait is None, which would test
    // as due.
    while (h.promise().child)
        h = h.promise().child;
    return h;
}

bool RoutineScheduler::Due(const Routine::promise_type& p) {
    // With a wakeTime of 1.0, a clock at 0.999995 already counts as due, so rounding does not cost
    // an extra frame.
    constexpr float kEpsilon = 1e-5f;
    switch (p.wait) {
        case Routine::Wait::None:
            return true;
        case Routine::Wait::Seconds:
            return Time::time() + kEpsilon >= p.wakeTime;
        case Routine::Wait::SecondsRealtime:
            return Time::unscaledTime() + kEpsilon >= p.wakeTime;
        case Routine::Wait::Frame:
            return Time::frameCount() >= p.wakeFrame;
        case Routine::Wait::Until:
            return p.until();
    }
    return true;
}

void RoutineScheduler::Resume(RoutineId id, Routine::Handle root) {
    Routine::Handle leaf = Leaf(root);
    // Cleared before resuming, because the routine may record its next wait before resume returns.
    leaf.promise().wait = Routine::Wait::None;
    leaf.promise().until = nullptr;
    ++m_running;
    leaf.resume();
    --m_running;
    // Entries are never erased while a routine runs, so the entry is still there.
    if (root.done())
        MarkStopped(*Find(id));
}

void RoutineScheduler::Tick() {
    // Routines started during the pass land beyond count; Start has already run them to their
    // first wait.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_entries[i].stopped || !Due(Leaf(m_entries[i].root).promise()))
            continue;
        Resume(m_entries[i].id, m_entries[i].root);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!m_dirty)
        return;
    for (auto& entry : m_entries) {
        if (entry.stopped && entry.root) {
            // Destroying the root also destroys an awaited child, through the promise destructor.
            entry.root.destroy();
            entry.root = {};
        }
    }
    std::erase_if(m_entries, [](const Entry& e) { return !e.root; });
    m_dirty = false;
}

}  // namespace bopli
