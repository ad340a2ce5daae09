/*
 * Interpolates between m_start and m_end, reaching the real variable through a getter and a
 * setter. Capture settles both ends when the tween starts, and Apply computes from them, so it
 * relies on Capture having run.
 */
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace bopli {

// Tweens a value of type T (float, Vector2, Vector3) read and written through accessors, from
// its value when the tween starts to an end value.
template <typename T>
class ValueTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter get, Setter set, T end, float duration)
        : TweenCore(duration), m_get(std::move(get)), m_set(std::move(set)), m_end(end) {}

    bool MakeFrom(bool relative) override {
        const T current = m_get();
        // Swaps the ends: with a current value of 10 and an end of 3, a relative tween runs from
        // 13 to 10, an absolute one from 3 to 10.
        m_from = relative ? current + m_end : m_end;
        m_end = current;
        m_isFrom = true;
        m_set(m_from);
        return true;
    }

    void Release() override {
        TweenCore::Release();
        m_get = nullptr;
        m_set = nullptr;
    }

protected:
    void Capture() override {
        // MakeFrom has already made m_end a final value, so the relative offset must not be added
        // again.
        if (m_isFrom) {
            m_start = m_from;
            return;
        }
        m_start = m_get();
        if (m_relative)
            m_end = m_start + m_end;
    }

    void Apply(float eased, int increments) override {
        const T change = m_end - m_start;
        // Returning m_end itself at 1 keeps rounding out of the final value.
        T value = eased == 1 ? m_end : m_start + change * eased;
        if (increments != 0)
            value = value + change * static_cast<float>(increments);
        m_set(value);
    }

    Getter m_get;
    Setter m_set;
    T m_start{};
    T m_end;
    T m_from{};
    bool m_isFrom = false;
};

}  // namespace bopli
