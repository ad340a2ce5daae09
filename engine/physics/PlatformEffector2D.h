#pragma once

#include "engine/physics/Effector2D.h"

namespace bopli {

// Makes the solid colliders of its object one-way platforms: a body meets them only where
// the contact's normal lies within surfaceArc degrees around the object's up (turned by
// rotationalOffset). A contact that begins outside the arc, from below or from a side,
// stays passable until it ends, so a body jumping up through the platform lands on top.
// Only bodies whose layer is in colliderMask are concerned; the others meet it everywhere.
class PlatformEffector2D : public Effector2D {
public:
    bool useOneWay() const { return m_useOneWay; }
    void SetUseOneWay(bool oneWay) { m_useOneWay = oneWay; }
    float surfaceArc() const { return m_surfaceArc; }
    void SetSurfaceArc(float degrees) { m_surfaceArc = degrees; }
    float rotationalOffset() const { return m_rotationalOffset; }
    void SetRotationalOffset(float degrees) { m_rotationalOffset = degrees; }

    // Whether a contact whose normal, pointing from the platform to the body, is `normal`
    // meets the platform's solid surface.
    bool Solid(Vector2 normal) const;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

protected:
    // It pushes nothing: it acts in the contacts' pre-solve.
    Vector2 ForceOn(const b2Body&) const override { return {}; }

private:
    bool m_useOneWay = true;
    float m_surfaceArc = 180;
    float m_rotationalOffset = 0;
};

}  // namespace bopli
