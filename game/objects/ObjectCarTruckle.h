#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bopli {

class SizedSprite;

// The cart. The ball landing in it is locked in and drives it with left and right: each
// frame a control is held moves the cart's target 0.1 along the track, within the track's
// width less 2.3 from where the cart started, and the cart closes 5 % of the way to its
// target every frame, turning its wheels, for as long as the ball is in it.
class ObjectCarTruckle : public Component {
public:
    static constexpr float kTargetStep = 0.1f;
    static constexpr float kFollow = 0.05f;
    static constexpr float kCartLength = 2.3f;
    static constexpr float kWheelTurn = 2000;  // degrees per unit moved, of which kFollow a frame

    // Set by the prefab.
    Transform* m_truckle = nullptr;
    SizedSprite* m_line = nullptr;
    Transform* m_wheelLeft = nullptr;
    Transform* m_wheelRight = nullptr;

    Vector3 m_target;
    Vector3 m_startPos;
    bool m_start = false;
    float m_lastPosX = 0;

    void RegMove();
    void UnRegMove();
    void OnMoveLeft();
    void OnMoveRight();
    void CheckTarget();

    void Start() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;

private:
    float TravelLength() const;
};

}  // namespace bopli
