#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/core/BoostItem.h"

namespace bopli {

// The boost panel of a boss level: a card per boost the boss offers (its multiplier and price),
// each bought with coins or earned with a rewarded video. Once every offered boost is taken,
// or the player closes the panel, the boss fight starts (GameController::ReadyPlay). Each card
// has the children "title", "button-buy" (with the price label "text"), "button-get" and the
// hidden mark "active", which takes the buttons' place once the boost is taken.
class PanelBoostItems : public Component {
public:
    static constexpr float kReadyDelaySeconds = 0.5f;

    GameObject* m_itemDamage = nullptr;
    GameObject* m_itemHealth = nullptr;
    BoostDamageItem m_damage;
    BoostHealthItem m_health;
    int m_count = 0;  // offered boosts not taken yet

    // Called by the HUD when it is created.
    void Init();

    void OnEnable() override;
    void OnDisable() override;

    void OnActiveItem(BoostItem* item);
    void OnUseItem(BoostItem* item);

    void BuyItemDamageOnclick();
    void GetItemDamageOnclick();
    void BuyItemHealthOnclick();
    void GetItemHealthOnclick();
    void CloseOnclick();

private:
    struct Card {
        GameObject* object = nullptr;
        BoostItem* record = nullptr;
        const char* suffix = "";
    };

    // The card and record slot of the item's kind; an empty card for any other item.
    Card CardOf(const BoostItem& item);
    void Buy(BoostItem& record);
    // The advert's reward uses the boost (a copy of the record); the follow-up hides the card.
    void Get(const char* placement, std::shared_ptr<BoostItem> record, GameObject* card);
    Routine StartFightLater();
    void StartFight();
};

}  // namespace bopli
