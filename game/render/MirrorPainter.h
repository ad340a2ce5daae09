#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// A mirror (ObjectMirror): the turning glass, silver with a sky-blue sheen and a brass rim,
// and its mount, a bracket with the pivot bolt.
class MirrorPainter : public ShapeRenderer {
public:
    enum class Part { Mount, Glass };

    explicit MirrorPainter(Part part = Part::Glass);

    Part m_part;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
