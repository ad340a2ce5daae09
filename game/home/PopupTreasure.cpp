/*
 * Runs the chest game on a pool of prizes that belong to no particular chest. OnEnable fills
 * m_gifts with one entry per chest; ItemOnclick draws an entry at random, removes it, spends a key
 * and pays the prize out. Key changes come back through OnUpdateKey, which sets the buttons and
 * key slots from the key count and from whether prizes remain.
 */
#include "game/home/PopupTreasure.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstant.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/core/SoundManager.h"
#include "game/core/TrackingManager.h"
#include "game/home/PopupParts.h"
#include "game/home/PopupTreasureItem.h"
#include "game/services/AdsManager.h"

namespace bopli {

using PopupParts::IsShown;
using PopupParts::SetShown;

void PopupTreasure::OnEnable() {
    Random& random = Random::Shared();
    m_skin = GetRandomSkin();
    m_gifts = {kSkinGift};
    // Starts at 1 because the skin takes the first place: nine chests give one skin and eight
    // other prizes. Five of the ten values drawn mean coins, so hearts and coins are equally
    // likely.
    for (std::size_t i = 1; i < m_objectItems.size(); ++i)
        m_gifts.push_back(random.Range(0, 9) >= 5 ? kCoinGift : kHeartGift);
    // Comes after the draws, because ResetUI reads both m_skin and m_gifts.
    ResetUI();
    m_whileShown.Add(MainController::updateKeyTreasureEvent, this, &PopupTreasure::OnUpdateKey);
    TrackingManager::TreasureOpen();
}

void PopupTreasure::OnDisable() {
    m_whileShown.Clear();
}

int PopupTreasure::GetRandomSkin() {
    return PopupParts::RandomUnownedPremiumSkin(Random::Shared());
}

void PopupTreasure::ResetUI() {
    m_canGetAds = true;
    // Hidden before OnUpdateKey, which only ever reveals this button. Once shown it stays for the
    // rest of the showing, even if new keys arrive.
    SetShown(m_buttonBack, false);
    OnUpdateKey();
    PopupParts::ShowAvatar(m_skin, m_imageSkin, true);
    for (GameObject* chest : m_objectItems) {
        if (auto* button = chest->GetComponent<ui::Button>())
            button->SetInteractable(true);
        if (auto* item = chest->GetComponent<PopupTreasureItem>())
            item->Init();
    }
}

void PopupTreasure::OnUpdateKey() {
    const int keys = MainModel::keyQuantity;
    m_canGetAds = !m_gifts.empty();
    // Closable once the keys are spent, and also once no chest is left to spend them on.
    if (!IsShown(m_buttonBack))
        SetShown(m_buttonBack, keys <= 0 || m_gifts.empty());
    SetShown(m_buttonGet, keys <= 0 && m_canGetAds);
    if (!m_imageKeys.empty() && m_imageKeys.front()->transform().parent())
        m_imageKeys.front()->transform().parent()->gameObject().SetActive(keys > 0);
    // With two keys and three slots, slots 0 and 1 get the owned sprite and slot 2 the empty one.
    for (std::size_t i = 0; i < m_imageKeys.size(); ++i)
        m_imageKeys[i]->sprite = m_spriteKeys[static_cast<int>(i) < keys ? 0 : 1];
}

void PopupTreasure::ItemOnclick(GameObject& chest) {
    SoundManager::PlayClick();
    if (MainModel::keyQuantity <= 0 || m_gifts.empty())
        return;
    if (auto* button = chest.GetComponent<ui::Button>())
        button->SetInteractable(false);
    Random& random = Random::Shared();
    const int index = random.Range(0, static_cast<int>(m_gifts.size()) - 1);
    const int gift = m_gifts[index];
    // Removed before the key is spent, so that an OnUpdateKey set off by the next line already
    // sees the smaller pool. After the last chest it then reveals the back button and offers no
    // advert.
    m_gifts.erase(m_gifts.begin() + index);
    MainController::UpdateKeyTreasure(-1);
    auto* item = chest.GetComponent<PopupTreasureItem>();
    switch (gift) {
        case kSkinGift:
            if (item)
                item->Open(m_imageSkin ? m_imageSkin->sprite : nullptr, 0);
            // The price is 0, as the key has already paid for the skin.
            MainController::BuyCoinSkin(0, m_skin);
            break;
        case kHeartGift: {
            const int hearts = random.Range(1, 3);
            MainController::UpdateHeart(hearts);
            if (item)
                item->Open(m_spriteGifts[hearts == 1 ? 0 : 1], hearts);
            break;
        }
        default: {
            // Rounds down to hundreds: a draw of 347 pays 300.
            const int coins = random.Range(100, 500) / 100 * 100;
            MainController::UpdateCoin(coins);
            if (item)
                item->Open(m_spriteGifts[2], coins);
            break;
        }
    }
}

void PopupTreasure::GetKeyOnclick() {
    if (!m_canGetAds)
        return;
    SoundManager::PlayClick();
    // Passes no callback; the slots and buttons refresh when updateKeyTreasureEvent reports the
    // new key count.
    AdsManager::ShowVideoReward(GameConstant::ADS_GET_KEY_TREASURE, {}, nullptr);
    TrackingManager::KeyTreasure();
}

}  // namespace bopli
