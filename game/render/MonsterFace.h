#pragma once

#include "engine/render/DrawList.h"

namespace bopli {

enum class MonsterMood { Grumpy, Attack, Dead };

// The faces of the monsters: two eyes and a mouth around `centre`, `size` being the distance
// between the eyes. Grumpy: slanted brows and a toothy frown; Attack: wide eyes and an open
// roaring mouth; Dead: crossed eyes and a wobbly mouth. `blink` 0..1 closes the eyes.
struct MonsterFace {
    MonsterMood mood = MonsterMood::Grumpy;
    float blink = 0;
    Vector2 gaze;  // -1..1 on each axis

    void Draw(DrawList& list, Vector2 centre, float size) const;

    // A short blink now and then, out of step for every monster placed at a different x.
    static float BlinkAt(float time, float seed);
};

}  // namespace bopli
