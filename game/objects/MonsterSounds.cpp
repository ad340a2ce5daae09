/*
 * Plays the one hurt sound the monsters share at a monster's x and y, leaving out its z.
 */
#include "game/objects/MonsterSounds.h"

#include "engine/core/Transform.h"
#include "game/core/GameConstant.h"
#include "game/core/SoundManager.h"

namespace bopli {

void MonsterSounds::PlayHurtEnemy(const Transform& monster) {
    SoundManager::PlaySound3D(GameConstant::AUDIO_BALL_HURT_ENEMI, kDistance, false,
                              monster.position().xy());
}

}  // namespace bopli
