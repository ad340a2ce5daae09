#pragma once

#include "engine/core/Component.h"

namespace bopli {

// The busy overlay: MainController::ActiveLoading shows or hides its full-screen fader, which
// hides by itself five seconds after the last request to show it.
class CircleLoading : public Component {
public:
    static constexpr float kHideAfterSeconds = 5;

    // Set by the scene builder.
    GameObject* m_fader = nullptr;

    void Awake() override;
    void Fields(FieldVisitor& v) override { v.Field("m_fader", m_fader); }

    void OnActive(bool active);

private:
    Routine WaitStop();
};

}  // namespace bopli
