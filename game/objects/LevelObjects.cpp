#include "game/objects/LevelObjects.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameConstant.h"
#include "game/gameplay/GameController.h"

namespace bopli {

bool LevelObjects::IsPlayer(const Collider2D& collider) {
    return collider.gameObject().CompareTag(GameConstant::TAG_PLAYER);
}

void LevelObjects::Show(GameObject* object, bool show) {
    if (object)
        object->SetActive(show);
}

void LevelObjects::Hurt(int damage) {
    GameController::UpdateHealth(-damage);
}

}  // namespace bopli
