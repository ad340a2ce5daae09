#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// ObjectMace, from its anchor: a bolted plate, a short fixed chain down to the head's rest,
// the mace's chain (m_line) down to the head, and the spiked iron head with a scowl, whose
// bottom is the head's origin.
class MacePainter : public ShapeRenderer {
public:
    MacePainter();

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
