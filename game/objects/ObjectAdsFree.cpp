/*
 * Grants a reward on touch, with no advert in between. Start finds the animation and the label
 * among the children, then sets the text and skin to match the type. When the ball enters, the
 * same type decides which controller receives the reward, and the pickup is destroyed.
 */
#include "game/objects/ObjectAdsFree.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/MainController.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

namespace {
std::string Plus(int amount) {
    return "+" + std::to_string(amount);
}

// Gives null for an index past the last child, so a pickup with fewer children starts without that
// part.
GameObject* Child(const Transform& parent, std::size_t index) {
    const auto& children = parent.children();
    return index < children.size() ? &children[index]->gameObject() : nullptr;
}
}  // namespace

void ObjectAdsFree::Fields(FieldVisitor& v) {
    v.Field("m_spriteType", m_spriteType);
    v.Field("m_quantity", m_quantity);
}

void ObjectAdsFree::Start() {
    // The parts are found by child position, so the order of the children matters. Both lookups
    // must come before the updates below, which do nothing while their part is null.
    if (GameObject* first = Child(transform(), 0))
        m_animation = first->GetComponent<SkeletonAnimation>();
    if (GameObject* second = Child(transform(), 1))
        m_text = second->GetComponent<ui::Text>();
    UpdateText();
    UpdateSkin();
}

void ObjectAdsFree::UpdateText() {
    if (!m_text)
        return;
    switch (m_spriteType) {
        case Type::Magnet:
            // The magnet has no amount to show.
            m_text->text.clear();
            break;
        case Type::Coin:
            // The label counts in units of COIN_RATIO per quantity; a quantity of zero or less
            // shows "+0".
            m_text->text = Plus(m_quantity <= 0 ? 0 : m_quantity * GameConstant::COIN_RATIO);
            break;
        case Type::Heart:
            m_text->text = Plus(m_quantity <= 0 ? 0 : m_quantity);
            break;
    }
}

void ObjectAdsFree::UpdateSkin() {
    if (!m_animation)
        return;
    switch (m_spriteType) {
        case Type::Heart:
            m_animation->skeleton().SetSkin("heart");
            break;
        case Type::Coin:
            m_animation->skeleton().SetSkin("coin");
            break;
        case Type::Magnet:
            m_animation->skeleton().SetSkin("magnet");
            break;
    }
}

void ObjectAdsFree::OnTriggerEnter2D(Collider2D& other) {
    // Other colliders must not use up the pickup.
    if (!LevelObjects::IsPlayer(other))
        return;
    switch (m_spriteType) {
        case Type::Magnet:
            GameController::ActiveMagnet();
            break;
        case Type::Coin:
            GameController::UpdateCoin(m_quantity);
            break;
        case Type::Heart:
            MainController::UpdateHeart(m_quantity);
            break;
    }
    GameObject::Destroy(&gameObject());
}

}  // namespace bopli
