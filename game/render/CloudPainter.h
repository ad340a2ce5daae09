#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// A cloud platform: white puffs over the width of its parent's box collider with a sleepy
// face. It bobs while idle, trembles and greys while loaded ("hit"), shrinks away ("off")
// and swells back ("on").
class CloudPainter : public ShapeRenderer {
public:
    CloudPainter();
    void Start() override;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;

private:
    Vector2 m_size{3, 0.8f};
};

}  // namespace bopli
