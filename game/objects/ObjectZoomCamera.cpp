/*
 * Turns trigger events into camera zooms: entering requests m_ratio and leaving requests 1, both
 * over m_time, and colliders that IsPlayer rejects change nothing.
 */
#include "game/objects/ObjectZoomCamera.h"

#include "game/core/GameController.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

void ObjectZoomCamera::Fields(FieldVisitor& v) {
    v.Field("m_ratio", m_ratio);
    v.Field("m_time", m_time);
}

void ObjectZoomCamera::OnTriggerEnter2D(Collider2D& other) {
    if (LevelObjects::IsPlayer(other))
        GameController::ZoomCamera(m_ratio, m_time);
}

void ObjectZoomCamera::OnTriggerExit2D(Collider2D& other) {
    if (LevelObjects::IsPlayer(other))
        GameController::ZoomCamera(1, m_time);
}

}  // namespace bopli
