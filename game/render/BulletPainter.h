#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// ObjectMonsterFireBullet: a glowing pink orb with a swirl in "bullet", rings and sparks
// flying apart in "fx_enemi".
class BulletPainter : public ShapeRenderer {
public:
    BulletPainter();

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
