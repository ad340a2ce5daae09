#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace bopli {

// Member handlers subscribed to events, removed together by Clear or when the list goes.
// Every event must outlive its entries here.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <typename T, typename... Args>
    void Add(Event<Args...>& event, T* object, void (T::*method)(Args...)) {
        m_entries.push_back({&event, event.Add(object, method), &RemoveFrom<Args...>});
    }

    // Removes the handler's last subscription to the event, as Event::Remove does.
    template <typename T, typename... Args>
    void Remove(Event<Args...>& event, T* object, void (T::*method)(Args...)) {
        const std::size_t token = event.Remove(object, method);
        std::erase_if(m_entries,
                      [&](const Entry& e) { return e.event == &event && e.token == token; });
    }

    void Clear() {
        for (const Entry& entry : std::exchange(m_entries, {}))
            entry.remove(entry.event, entry.token);
    }

private:
    struct Entry {
        void* event;
        std::size_t token;
        void (*remove)(void* event, std::size_t token);
    };

    template <typename... Args>
    static void RemoveFrom(void* event, std::size_t token) {
        static_cast<Event<Args...>*>(event)->Remove(token);
    }

    std::vector<Entry> m_entries;
};

}  // namespace bopli
