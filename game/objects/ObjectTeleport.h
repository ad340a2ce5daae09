#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

namespace bopli {

class BoxCollider2D;

// A teleport mouth. What enters it (the ball, a box, the follower monster, a bullet) is sent
// to every teleport whose m_privateKey is this one's m_publicKey; it comes out of that one's
// m_showPoint, growing from nothing, at its entry speed turned along the exit direction
// (from m_startShowPoint to m_showPoint). An object is not sent back while it stays in the
// mouth zone it came out of (ObjectTeleportChild).
class ObjectTeleport : public Component {
public:
    static constexpr float kGrowTime = 0.1f;

    // An object entered a teleport: the sender's public key, the sender, the object and the
    // velocity it entered with.
    static inline Event<std::string, ObjectTeleport*, GameObject*, Vector2> m_trigger;

    std::string m_privateKey = "PRIVATE_KEY";
    std::string m_publicKey = "PUBLIC_KEY";
    // Set by the prefab.
    GameObject* m_showPoint = nullptr;
    GameObject* m_startShowPoint = nullptr;
    BoxCollider2D* m_safeZone = nullptr;
    std::vector<ObjectRef> m_ignoreObj;
    std::vector<ObjectRef> m_growingObj;

    void OnTrigger(std::string key, ObjectTeleport* sender, GameObject* go, Vector2 velocity);
    void RemoveIgnore(GameObject* go);
    // The exit direction, unit length.
    Vector2 ExitDirection() const;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    // Whether the collider's box overlaps this teleport's mouth zone.
    bool InSafeZone(const Collider2D& collider) const;
};

}  // namespace bopli
