#pragma once

#include "engine/core/Component.h"
#include "game/core/SkinType.h"

namespace bopli {

class SkeletonAnimation;

// A trial-skin pickup behind a rewarded advert: shows the ball in m_skin, and each time the
// ball enters it asks for the advert; after it the ball wears the skin on trial.
class ObjectAdsSkin : public Component {
public:
    SkinType m_skin = SkinType::Skin_1;
    SkeletonAnimation* m_animation = nullptr;  // set by the prefab

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void UpdateSkin();
};

}  // namespace bopli
