#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// Base of the short effects, each drawn once over its object's animation (progress 0..1).
// With no animation on the object, the effect lasts `defaultSeconds` of game time from when
// the painter was enabled.
class EffectPainter : public ShapeRenderer {
public:
    EffectPainter(float defaultSeconds, Rect bounds);

    void OnEnable() override;
    // 0 at the start .. 1 at the end.
    float progress() const;

protected:
    void Paint(DrawList& list, const RenderContext& context) final;
    virtual void PaintAt(DrawList& list, float progress) = 0;

private:
    float m_defaultSeconds;
    float m_enabledAt = 0;
};

}  // namespace bopli
