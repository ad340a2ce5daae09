#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// The player ball: its skin's look (palette, pattern and resting face of its portrait) rolling
// with the object's rotation, an upright face whose eyes follow the ball's motion, and a pose
// for every ball animation of the object's SkeletonAnimation (see BallExpression).
class BallPainter : public ShapeRenderer {
public:
    float m_radius = 0;  // 0: the radius of the object's CircleCollider2D
    int m_skin = 0;      // 0: the skeleton's skin name, skin 1 when that is not a number

    BallPainter();

    float radius() const;
    int skin() const;

    void Start() override;
    void Update() override;
    void Fields(FieldVisitor& v) override;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;

private:
    void RefreshBounds();
    Vector2 Motion();

    Vector2 m_gaze;
    Vector2 m_lastPosition;
    bool m_tracking = false;
};

}  // namespace bopli
