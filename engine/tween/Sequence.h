#pragma once

#include <memory>

#include "engine/tween/SequenceTween.h"
#include "engine/tween/Tween.h"

namespace bopli {

// Handle to a sequence: build it before it starts (it starts on the next tween update), then
// control it like any tween. The tweens added are owned and played by the sequence.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceTween> core);

    Sequence Append(const Tween& tween);
    Sequence Join(const Tween& tween);  // runs with the previous one added
    Sequence Insert(float at, const Tween& tween);
    Sequence Prepend(const Tween& tween);  // moves everything later by its length
    Sequence AppendInterval(float seconds);
    Sequence PrependInterval(float seconds);
    Sequence AppendCallback(TweenCallback callback);
    Sequence InsertCallback(float at, TweenCallback callback);

private:
    SequenceTween* Timeline() const;
};

}  // namespace bopli
