/*
 * Offers a skin on trial in exchange for a rewarded video. The skin's number serves three uses: it
 * names the skeleton skin shown, goes to AdsManager as the reward amount, and is tracked once the
 * callback runs.
 */
#include "game/objects/ObjectAdsSkin.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "game/core/GameConstant.h"
#include "game/core/TrackingManager.h"
#include "game/objects/LevelObjects.h"
#include "game/services/AdsManager.h"

namespace bopli {

void ObjectAdsSkin::Fields(FieldVisitor& v) {
    v.Field("m_skin", m_skin);
}

void ObjectAdsSkin::Start() {
    UpdateSkin();
}

void ObjectAdsSkin::UpdateSkin() {
    if (!m_animation)
        return;
    m_animation->skeleton().SetSkin(std::to_string(static_cast<int>(m_skin)));
    // Must follow SetSkin: the reset makes the slots take their attachments from the new skin.
    m_animation->skeleton().SetSlotsToSetupPose();
}

void ObjectAdsSkin::OnTriggerEnter2D(Collider2D& other) {
    if (!LevelObjects::IsPlayer(other))
        return;
    const int skin = static_cast<int>(m_skin);
    ObjectRef self = &gameObject();
    AdsManager::ShowVideoReward(GameConstant::ADS_GAME_TRY_SKIN, skin, [self, skin] {
        TrackingManager::TrySkinAdsInGame(skin);
        GameObject::Destroy(self.get());
    });
}

}  // namespace bopli
