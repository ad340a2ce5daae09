/*
 * Applies the strip's width and force to its parts on waking. Both setters can be called again
 * after a change to the fields.
 */
#include "game/objects/ObjectFlax.h"

#include "engine/core/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/objects/SizedSprite.h"

namespace bopli {

void ObjectFlax::Fields(FieldVisitor& v) {
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_width", m_width);
    v.Field("m_forceMagnitude", m_forceMagnitude);
}

void ObjectFlax::Awake() {
    ResizeWidth();
    UpdateForce();
}

void ObjectFlax::ResizeWidth() {
    if (!m_left || !m_right)
        return;
    // A width of 5 gives two halves of 2.5, placed at -1.25 and 1.25 so that they meet in the
    // middle. Both take the left half's height and y.
    const float half = m_width / 2;
    const float height = m_left->size().y;
    const float y = m_left->transform().localPosition().y;
    m_left->SetSize({half, height});
    m_right->SetSize({half, height});
    m_left->transform().SetLocalPosition({-half / 2, y, 0});
    m_right->transform().SetLocalPosition({half / 2, y, 0});
    if (m_item)
        m_item->size.x = m_width;
}

void ObjectFlax::UpdateForce() {
    for (BoxCollider2D* half : {m_left, m_right}) {
        // A half that is unset or has no effector is skipped.
        if (auto* effector = half ? half->gameObject().GetComponent<AreaEffector2D>() : nullptr)
            effector->SetForceMagnitude(static_cast<float>(m_forceMagnitude));
    }
}

}  // namespace bopli
