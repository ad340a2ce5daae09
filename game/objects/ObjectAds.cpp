/*
 * Shows a reward pickup and trades it for a rewarded video. Start sets the picture and label from
 * the type and quantity. When the ball enters, the type selects an advert placement and a tracking
 * call, and the callback given to AdsManager removes the pickup and then runs that call.
 */
#include "game/objects/ObjectAds.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstant.h"
#include "game/core/TrackingManager.h"
#include "game/objects/LevelObjects.h"
#include "game/services/AdsManager.h"

namespace bopli {

void ObjectAds::Fields(FieldVisitor& v) {
    v.Field("m_spriteType", m_spriteType);
    v.Field("m_quantity", m_quantity);
}

void ObjectAds::Start() {
    // There is no editor step here, so the picture follows the type when the pickup starts.
    UpdateSprite();
    UpdateText();
}

void ObjectAds::UpdateText() {
    // A quantity of 3 reads "+3"; zero or less leaves the label empty.
    if (m_text)
        m_text->text = m_quantity > 0 ? "+" + std::to_string(m_quantity) : "";
}

void ObjectAds::UpdateSprite() {
    const auto index = static_cast<std::size_t>(m_spriteType);
    // The bounds check also covers an empty picture list, in which case the image keeps what it
    // had.
    if (m_sprite && index < m_sprites.size())
        m_sprite->sprite = m_sprites[index];
}

void ObjectAds::OnTriggerEnter2D(Collider2D& other) {
    if (!LevelObjects::IsPlayer(other))
        return;
    const char* placement = nullptr;
    void (*track)() = nullptr;
    switch (m_spriteType) {
        case Type::Heart:
            placement = GameConstant::ADS_GAME_HEART;
            track = TrackingManager::WatchAdsGameLive;
            break;
        case Type::Coin:
            placement = GameConstant::ADS_GAME_COIN;
            track = TrackingManager::WatchAdsGameCoin;
            break;
        case Type::Magnet:
            placement = GameConstant::ADS_GAME_MAGNET;
            track = TrackingManager::WatchAdsGameMagnet;
            break;
        default:
            return;
    }
    ObjectRef self = &gameObject();
    // The callback holds a reference to look up when it runs, not a raw pointer to the pickup.
    AdsManager::ShowVideoReward(placement, m_quantity, [self, track] {
        GameObject::Destroy(self.get());
        track();
    });
}

}  // namespace bopli
