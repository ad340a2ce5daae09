#pragma once

#include "engine/physics/Effector2D.h"

namespace bopli {

// A steady push in one direction, like wind or a conveyor, with optional drag that slows
// bodies inside. The angle is relative to the object's rotation unless useGlobalAngle.
class AreaEffector2D : public Effector2D {
public:
    float forceAngle() const { return m_forceAngle; }
    void SetForceAngle(float degrees) { m_forceAngle = degrees; }
    bool useGlobalAngle() const { return m_useGlobalAngle; }
    void SetUseGlobalAngle(bool global) { m_useGlobalAngle = global; }
    float forceMagnitude() const { return m_forceMagnitude; }
    void SetForceMagnitude(float newtons) { m_forceMagnitude = newtons; }
    // Each step the magnitude varies at random by up to this much either way.
    float forceVariation() const { return m_forceVariation; }
    void SetForceVariation(float newtons) { m_forceVariation = newtons; }
    // Force against the velocity, per kilogram and metre per second.
    float drag() const { return m_drag; }
    void SetDrag(float drag) { m_drag = drag; }

    void Fields(FieldVisitor& v) override;

protected:
    Vector2 ForceOn(const b2Body& body) const override;

private:
    float m_forceAngle = 0;
    bool m_useGlobalAngle = false;
    float m_forceMagnitude = 0;
    float m_forceVariation = 0;
    float m_drag = 0;
};

}  // namespace bopli
