/*
 * Computes a mask's world rectangle afresh on each call from its object's position, rotation and
 * scale.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/Affine2.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectMath.h"

namespace bopli {

Rect SpriteMask::WorldRect() const {
    const Transform& t = transform();
    return TransformBounds(Affine2::TRS(t.position().xy(), t.rotation(), t.lossyScale()), m_rect);
}

}  // namespace bopli
