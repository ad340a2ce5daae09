#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// One look of a save point, standing on y = -1: a pole on a stone with a grey pennant
// hanging limp halfway up (not yet reached), or a bright flag with a star waving at its top and
// twinkles around it (saved). The save point's off and on children each carry one, so the
// look follows which of them is active.
class SavePointPainter : public ShapeRenderer {
public:
    explicit SavePointPainter(bool saved = false);

    bool m_saved;

    void Fields(FieldVisitor& v) override;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
