#pragma once

#include "engine/core/Component.h"
#include "game/objects/ObjectAds.h"

namespace bopli {

class SkeletonAnimation;

// A free reward pickup: the ball's first touch grants hearts, level coins or the magnet, and
// the pickup goes. Its first child holds the skeletal animation, its second the label.
class ObjectAdsFree : public Component {
public:
    using Type = ObjectAds::Type;

    Type m_spriteType = Type::Heart;
    int m_quantity = 1;
    ui::Text* m_text = nullptr;                // found when it starts
    SkeletonAnimation* m_animation = nullptr;  // found when it starts

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void UpdateText();
    void UpdateSkin();
};

}  // namespace bopli
