/*
 * Maps a painter's optional local bounds into world space, or reports none when unset.
 */
#include "engine/render/ShapeRenderer.h"

namespace bopli {

std::optional<Rect> ShapeRenderer::WorldBounds() const {
    if (!m_localBounds)
        return std::nullopt;
    return TransformBounds(LocalToWorld(), *m_localBounds);
}

}  // namespace bopli
