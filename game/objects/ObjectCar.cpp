/*
 * Keeps a cart track's end points, end markers and drawn line in step. UpdatePos turns world
 * points into local ones and redraws, while InitPoint reads the ends back from the markers without
 * redrawing.
 */
#include "game/objects/ObjectCar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/objects/SizedSprite.h"

namespace bopli {

namespace {
void PlaceLocal(GameObject* object, Vector2 at) {
    // Keeps the object's own z, so its drawing depth isn't lost.
    if (object)
        object->transform().SetLocalPosition({at.x, at.y, object->transform().localPosition().z});
}

Vector2 WorldOf(const GameObject* object, const Transform& fallback) {
    return (object ? object->transform() : fallback).position().xy();
}
}  // namespace

void ObjectCar::UpdateLine() {
    PlaceLocal(m_startPointObj, m_startPoint);
    PlaceLocal(m_endPointObj, m_endPoint);
    if (!m_line)
        return;
    const Vector2 d = m_endPoint - m_startPoint;
    PlaceLocal(&m_line->gameObject(), m_startPoint);
    m_line->size.x = d.Length();
    // The line starts at the start point and is turned towards the end: from (0, 0) to (3, 4) it
    // is 5 long at about 53 degrees.
    m_line->transform().SetLocalRotation(std::atan2(d.y, d.x) * kRadToDeg);
}

void ObjectCar::UpdatePos(Vector2 startPos, Vector2 endPos) {
    m_startPoint = transform().InverseTransformPoint(startPos);
    m_endPoint = transform().InverseTransformPoint(endPos);
    UpdateLine();
}

void ObjectCar::InitPoint() {
    if (m_startPointObj)
        m_startPoint = m_startPointObj->transform().localPosition().xy();
    if (m_endPointObj)
        m_endPoint = m_endPointObj->transform().localPosition().xy();
}

// Read from the marker in world space, not from m_startPoint; without a marker it gives the car's
// own position.
Vector2 ObjectCar::GetStartPoint() const {
    return WorldOf(m_startPointObj, transform());
}

Vector2 ObjectCar::GetEndPoint() const {
    return WorldOf(m_endPointObj, transform());
}

}  // namespace bopli
