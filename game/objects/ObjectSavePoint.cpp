/*
 * Swaps the inactive look for the active one and passes its own position to
 * GameController::SavePoint when the ball enters. Start sets the unlit state, whatever the scene
 * showed.
 */
#include "game/objects/ObjectSavePoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

using LevelObjects::IsPlayer;
using LevelObjects::Show;

void ObjectSavePoint::Fields(FieldVisitor& v) {
    v.Field("m_off", m_off);
    v.Field("m_on", m_on);
}

void ObjectSavePoint::Start() {
    Show(m_off, true);
    Show(m_on, false);
    m_saved = false;
}

void ObjectSavePoint::OnTriggerEnter2D(Collider2D& other) {
    // m_saved is not cleared on leaving, so coming back neither plays the sound nor saves again.
    if (m_saved || !IsPlayer(other))
        return;
    const Vector2 position = transform().position().xy();
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_CHECK_POINT, 5, false, position);
    Show(m_off, false);
    Show(m_on, true);
    m_saved = true;
    GameController::SavePoint(position);
}

}  // namespace bopli
