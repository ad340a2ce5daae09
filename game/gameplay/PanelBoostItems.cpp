/*
 * Shows the boosts on offer, takes the player's choices and starts the fight when none are left.
 * Offers come in through OnActiveItem, which copies each one into the panel's own record; the
 * buttons then work from that record. A taken boost is announced back through OnUseItem, which
 * updates the card. The two handlers share m_count, raised by an active offer and lowered by a
 * use. Init has to run before the offers are announced, since it subscribes to both events and
 * zeroes the count.
 */
#include "game/gameplay/PanelBoostItems.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/GameUtils.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/core/SoundManager.h"
#include "game/services/AdsManager.h"

namespace bopli {

namespace {

ui::Text* TextOf(const Transform* node) {
    return node ? node->gameObject().GetComponent<ui::Text>() : nullptr;
}

void SetChildActive(GameObject& card, std::string_view name, bool active) {
    if (Transform* child = card.transform().Find(name))
        child->gameObject().SetActive(active);
}

}  // namespace

void PanelBoostItems::Init() {
    Listen(GameController::activeBoostItemEvent, this, &PanelBoostItems::OnActiveItem);
    Listen(GameController::useBoostItemEvent, this, &PanelBoostItems::OnUseItem);
    m_count = 0;
}

void PanelBoostItems::OnEnable() {
    AdsManager::ShowBanner();
}

void PanelBoostItems::OnDisable() {
    AdsManager::HideBanner();
}

// The item's dynamic type picks the card. The record points at m_damage or m_health, so writing
// through it changes the panel itself. For other kinds both pointers are null, which the callers
// test.
PanelBoostItems::Card PanelBoostItems::CardOf(const BoostItem& item) {
    if (dynamic_cast<const BoostDamageItem*>(&item))
        return {m_itemDamage, &m_damage, " DAMAGE"};
    if (dynamic_cast<const BoostHealthItem*>(&item))
        return {m_itemHealth, &m_health, " HEALTH"};
    return {};
}

void PanelBoostItems::OnActiveItem(BoostItem* item) {
    if (!item)
        return;
    const Card card = CardOf(*item);
    if (!card.record)
        return;
    *card.record = *item;
    if (card.object) {
        card.object->SetActive(item->active);
        const Transform& node = card.object->transform();
        // A damage ratio of 2 reads "X2 DAMAGE"; the space comes from the suffix.
        if (ui::Text* title = TextOf(node.Find("title")))
            title->text = fmt::format("X{}{}", item->ratio, card.suffix);
        const Transform* buy = node.Find("button-buy");
        if (ui::Text* price = TextOf(buy ? buy->Find("text") : nullptr)) {
            const std::string language = Engine::Current().System<Platform>().deviceLanguage();
            price->text = GameUtils::CoinToString(item->price, language);
        }
    }
    // An inactive offer is still recorded and its card hidden, but it is not counted, so it cannot
    // hold up the fight.
    if (item->active)
        m_count += 1;
}

void PanelBoostItems::OnUseItem(BoostItem* item) {
    m_count -= 1;
    const Card card = item ? CardOf(*item) : Card{};
    if (!card.object)
        return;
    SetChildActive(*card.object, "button-buy", false);
    SetChildActive(*card.object, "button-get", false);
    SetChildActive(*card.object, "active", true);
    // With two offers the first use leaves 1 and the panel waits; the second leaves 0 and starts
    // the delay.
    if (m_count <= 0)
        StartRoutine(StartFightLater());
}

Routine PanelBoostItems::StartFightLater() {
    co_await WaitForSeconds{kReadyDelaySeconds};
    StartFight();
}

void PanelBoostItems::StartFight() {
    GameController::ReadyPlay();
    gameObject().SetActive(false);
}

// A total equal to the price is enough. The card is not changed here: OnUseItem does that once the
// use is announced.
void PanelBoostItems::Buy(BoostItem& record) {
    SoundManager::PlayClick();
    if (MainModel::totalCoin < record.price)
        return;
    MainController::UpdateCoin(-record.price);
    GameController::UseBoostItem(&record);
}

void PanelBoostItems::Get(const char* placement, std::shared_ptr<BoostItem> record,
                          GameObject* card) {
    SoundManager::PlayClick();
    // The card may be gone by the time the video ends, so the callback holds an ObjectRef and
    // checks it rather than keeping a raw pointer.
    AdsManager::ShowVideoReward(placement, std::move(record), [card = ObjectRef(card)] {
        if (GameObject* object = card.get())
            object->SetActive(false);
    });
}

void PanelBoostItems::BuyItemDamageOnclick() {
    Buy(m_damage);
}

void PanelBoostItems::BuyItemHealthOnclick() {
    Buy(m_health);
}

// The copy keeps its concrete type, which CardOf needs to recognise it, and later changes to
// m_damage do not reach it.
void PanelBoostItems::GetItemDamageOnclick() {
    Get(GameConstant::ADS_GAME_BOOST_DAMAGE, std::make_shared<BoostDamageItem>(m_damage),
        m_itemDamage);
}

void PanelBoostItems::GetItemHealthOnclick() {
    Get(GameConstant::ADS_GAME_BOOST_HEALTH, std::make_shared<BoostHealthItem>(m_health),
        m_itemHealth);
}

void PanelBoostItems::CloseOnclick() {
    SoundManager::PlayClick();
    // Cancels a StartFightLater still waiting, which would otherwise call ReadyPlay a second time.
    StopAllRoutines();
    StartFight();
}

}  // namespace bopli
