#pragma once

#include "engine/core/Component.h"

namespace bopli {

// A checkpoint: the first time the ball enters it, it lights up and becomes the point where
// the ball revives.
class ObjectSavePoint : public Component {
public:
    GameObject* m_off = nullptr;  // the inactive look
    GameObject* m_on = nullptr;   // the active look
    bool m_saved = false;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace bopli
