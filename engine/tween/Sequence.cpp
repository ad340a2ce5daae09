/*
 * Chainable handle that forwards each building call to the SequenceTween it refers to. When the
 * handle is not live the call does nothing, and either way a copy of the handle comes back, so a
 * chain continues.
 */
#include "engine/tween/Sequence.h"

namespace bopli {

Sequence::Sequence(std::shared_ptr<SequenceTween> core) : Tween(std::move(core)) {}

SequenceTween* Sequence::Timeline() const {
    // The constructor accepts only a SequenceTween as core, which is what makes the downcast
    // valid.
    return Live() ? static_cast<SequenceTween*>(m_core.get()) : nullptr;
}

// The returned handle does not tell whether the tween was taken: the timeline refuses one that has
// started, for example, and only logs it.
Sequence Sequence::Append(const Tween& tween) {
    if (SequenceTween* s = Timeline())
        s->Append(tween.core());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) {
    if (SequenceTween* s = Timeline())
        s->Join(tween.core());
    return *this;
}

// The time counts from the start of the sequence; a negative one is raised to 0.
Sequence Sequence::Insert(float at, const Tween& tween) {
    if (SequenceTween* s = Timeline())
        s->Insert(at, tween.core());
    return *this;
}

Sequence Sequence::Prepend(const Tween& tween) {
    if (SequenceTween* s = Timeline())
        s->Prepend(tween.core());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    if (SequenceTween* s = Timeline())
        s->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) {
    if (SequenceTween* s = Timeline())
        s->PrependInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) {
    if (SequenceTween* s = Timeline())
        s->AppendCallback(std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float at, TweenCallback callback) {
    if (SequenceTween* s = Timeline())
        s->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace bopli
