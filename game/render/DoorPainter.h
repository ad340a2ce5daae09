#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// The doors. A sliding door (ObjectDoor) is one riveted slab; a key door (ObjectDoorKey) is
// two halves with a golden lock where they meet. Each is sized to its doorway (the
// SpriteMask above it) and masked to it; the frame draws the posts and the lintel around
// the doorway.
class DoorPainter : public ShapeRenderer {
public:
    enum class Part { Slab, TopHalf, BottomHalf, Frame };

    explicit DoorPainter(Part part = Part::Slab);

    Part m_part;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
