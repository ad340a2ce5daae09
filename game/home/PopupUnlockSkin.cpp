/*
 * Offers a skin in return for a rewarded advert. Start reads the skin's id and dresses the preview
 * in it, and the click handler later uses the same stored id for the advert and the tracking. A
 * negative id means no offer: the preview keeps its look and a click only plays its sound.
 */
#include "game/home/PopupUnlockSkin.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "game/core/GameConstant.h"
#include "game/core/GameExtension.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/core/SoundManager.h"
#include "game/core/TrackingManager.h"
#include "game/services/AdsManager.h"

namespace bopli {

void PopupUnlockSkin::Start() {
    m_skinId = MainModel::GetUnlockRescueSkin();
    if (m_skinId >= 0 && m_skin)
        GameExtension::SetSkin(*m_skin, std::to_string(m_skinId));
}

void PopupUnlockSkin::GetFreeOnclick() {
    SoundManager::PlayClick();
    if (m_skinId < 0)
        return;
    // The popup closes within the same click; no result of the advert is read here.
    AdsManager::ShowVideoReward(GameConstant::ADS_GET_SKIN, m_skinId, nullptr);
    TrackingManager::WatchAdsUnlockSkin(m_skinId);
    MainController::ClosePopup(PopupType::UnlockSkin);
}

}  // namespace bopli
