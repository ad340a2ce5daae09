#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/objects/ILevelChecked.h"

namespace bopli {

class SkeletonAnimation;

// A laser receiver: on ("open", its key raised true) while a beam reaches it at least every
// kHoldTime seconds, off ("close", raised false) once none has for longer.
class ObjectLaserReceiver : public Component, public ILevelChecked {
public:
    static constexpr float kHoldTime = 0.2f;
    static constexpr const char* kAnimationOpen = "open";
    static constexpr const char* kAnimationClose = "close";

    std::string m_key;
    SkeletonAnimation* m_animation = nullptr;
    float m_timeReceived = -1;  // game time of the last beam hit
    bool m_received = false;
    bool m_active = false;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // A beam reached it now.
    void Received();

    void TriggerKeys(std::vector<std::string>& raised,
                     std::vector<std::string>& heard) const override;
};

}  // namespace bopli
