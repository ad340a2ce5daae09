/*
 * Small helpers shared by level objects for player checks, visibility, damage, looping sounds and
 * tweens.
 */
#include "game/objects/LevelObjects.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"

namespace bopli {

bool LevelObjects::IsPlayer(const Collider2D& collider) {
    return collider.gameObject().CompareTag(GameConstant::TAG_PLAYER);
}

void LevelObjects::Show(GameObject* object, bool show) {
    if (object)
        object->SetActive(show);
}

// Takes damage as a positive amount and negates it, since UpdateHealth expects a change: Hurt(1)
// passes -1.
void LevelObjects::Hurt(int damage) {
    GameController::UpdateHealth(-damage);
}

void LevelObjects::StartLoop(ObjectRef& sound, const char* clip, float distance, Vector2 position) {
    // Can be called every frame: while the reference holds a sound nothing new starts, and a
    // different clip or position is ignored until StopSound clears it.
    if (!sound)
        sound = SoundManager::PlaySound3D(clip, distance, true, position);
}

void LevelObjects::StopSound(ObjectRef& sound) {
    GameObject::Destroy(sound.get());
    sound = {};
}

void LevelObjects::KillTweens(const Transform* transform) {
    // The engine may already be gone when objects are torn down, so it is checked before Current()
    // is used.
    if (!transform || !Engine::HasCurrent())
        return;
    if (auto* tweens = Engine::Current().FindSystem<TweenManager>())
        tweens->Kill(transform);
}

}  // namespace bopli
