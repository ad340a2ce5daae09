#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

enum class BossMark { WeakSpot, Alert };

// The marks around a boss. WeakSpot (on "effect-stun", shown while stunned): a pulsing pink
// target on the boss's head with dizzy stars circling it. Alert (the landing marker): a red
// warning sign with an arrow pointing down at where the boss lands.
class BossMarkPainter : public ShapeRenderer {
public:
    explicit BossMarkPainter(BossMark mark);

protected:
    void Paint(DrawList& list, const RenderContext& context) override;

private:
    BossMark m_mark;
};

}  // namespace bopli
