#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bopli {

class SizedSprite;

// The track of a cart: its two ends in the car's local space, the markers at the ends and
// the drawn track between them. The level lays it out from the car's polyline.
class ObjectCar : public Component {
public:
    Vector2 m_startPoint;
    Vector2 m_endPoint{6, 0};
    // Set by the prefab.
    GameObject* m_startPointObj = nullptr;
    GameObject* m_endPointObj = nullptr;
    SizedSprite* m_line = nullptr;
    GameObject* m_truckle = nullptr;

    // Places the markers and the track sprite at the ends, the sprite as long as the track
    // and turned along it.
    void UpdateLine();
    // The ends from world points.
    void UpdatePos(Vector2 startPos, Vector2 endPos);
    // The ends from the markers' local positions.
    void InitPoint();
    Vector2 GetStartPoint() const;
    Vector2 GetEndPoint() const;
};

}  // namespace bopli
