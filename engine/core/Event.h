#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <deque>
#include <functional>

namespace bopli {

// Multicast event. Handlers run in subscription order. A member handler is identified by
// its object and member function, so Remove(this, &T::OnX) removes exactly what
// Add(this, &T::OnX) added. Adding or removing handlers while the event is raised is safe:
// handlers added during a raise run from the next raise on; removed ones are not called again.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::size_t;

    Token Add(Handler handler) { return Push({}, std::move(handler)); }

    template <typename T>
    Token Add(T* object, void (T::*method)(Args...)) {
        return Push(MakeKey(object, method),
                    [object, method](Args... args) { (object->*method)(args...); });
    }

    // Returns the token of the removed subscription, 0 when none matched.
    template <typename T>
    Token Remove(T* object, void (T::*method)(Args...)) {
        Key key = MakeKey(object, method);
        // Like delegate removal: the last matching subscription goes.
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
            if (!it->removed && it->key == key) {
                const Token token = it->token;
                Erase(*it);
                return token;
            }
        }
        return 0;
    }

    void Remove(Token token) {
        for (auto& entry : m_entries) {
            if (!entry.removed && entry.token == token) {
                Erase(entry);
                return;
            }
        }
    }

    template <typename... A>
    void Raise(A&&... args) {
        ++m_raising;
        const std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!m_entries[i].removed)
                m_entries[i].handler(args...);
        }
        if (--m_raising == 0 && m_dirty)
            Compact();
    }

    void Clear() {
        for (auto& entry : m_entries)
            entry.removed = true;
        m_dirty = true;
        if (m_raising == 0)
            Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& entry : m_entries)
            n += entry.removed ? 0 : 1;
        return n;
    }

private:
    struct Key {
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        Token token;
        Handler handler;
        bool removed = false;
    };

    template <typename T, typename M>
    static Key MakeKey(T* object, M method) {
        static_assert(sizeof(M) <= sizeof(Key::method));
        Key key;
        key.object = object;
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }

    Token Push(Key key, Handler handler) {
        Token token = ++m_nextToken;
        m_entries.push_back({key, token, std::move(handler)});
        return token;
    }

    void Erase(Entry& entry) {
        entry.removed = true;
        m_dirty = true;
        if (m_raising == 0)
            Compact();
    }

    void Compact() {
        std::erase_if(m_entries, [](const Entry& e) { return e.removed; });
        m_dirty = false;
    }

    std::deque<Entry> m_entries;  // deque: references stay valid while handlers append
    Token m_nextToken = 0;
    int m_raising = 0;
    bool m_dirty = false;
};

}  // namespace bopli
