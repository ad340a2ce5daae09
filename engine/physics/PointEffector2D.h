#pragma once

#include "engine/physics/Effector2D.h"

namespace bopli {

enum class EffectorForceMode2D { Constant, InverseLinear, InverseSquared };

// Pushes bodies away from the object's position (a negative magnitude pulls them in). With
// the inverse modes the force falls off with distance times distanceScale.
class PointEffector2D : public Effector2D {
public:
    float forceMagnitude() const { return m_forceMagnitude; }
    void SetForceMagnitude(float newtons) { m_forceMagnitude = newtons; }
    float distanceScale() const { return m_distanceScale; }
    void SetDistanceScale(float scale) { m_distanceScale = scale; }
    EffectorForceMode2D forceMode() const { return m_forceMode; }
    void SetForceMode(EffectorForceMode2D mode) { m_forceMode = mode; }

    void Fields(FieldVisitor& v) override;

protected:
    Vector2 ForceOn(const b2Body& body) const override;

private:
    float m_forceMagnitude = 0;
    float m_distanceScale = 1;
    EffectorForceMode2D m_forceMode = EffectorForceMode2D::Constant;
};

}  // namespace bopli
