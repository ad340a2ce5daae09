/*
 * Hands riders over between their home parent and moving carriers by changing the transform's
 * parent. That parent is the only record of who carries a rider: Take demands the home parent,
 * Release demands the given carrier. Interpolation is off while riding and on again at home.
 */
#include "game/gameplay/Rider.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameConstant.h"

namespace bopli {

namespace {
void SetInterpolation(const Transform& rider, RigidbodyInterpolation2D mode) {
    if (auto* body = rider.gameObject().GetComponent<Rigidbody2D>())
        body->SetInterpolation(mode);
}
}  // namespace

void RiderHome::Store(const Transform& rider) {
    parent = rider.parent();
    m_scale = rider.localScale();
}

void RiderHome::Restore(Transform& rider) const {
    rider.SetParent(parent, true);
    // Set after the parent, because keeping the world pose across a change of parent can alter the
    // local scale.
    rider.SetLocalScale(m_scale);
    SetInterpolation(rider, RigidbodyInterpolation2D::Interpolate);
}

namespace Riding {

// When two carriers touch a free rider, the first call wins; the second finds a foreign parent and
// returns false.
bool Take(const Collider2D& collider, Transform& carrier) {
    IRider* rider = collider.gameObject().GetComponent<IRider>();
    Transform& riderTransform = collider.gameObject().transform();
    if (!rider || riderTransform.parent() != rider->home().parent)
        return false;
    riderTransform.SetParent(&carrier, true);
    SetInterpolation(riderTransform, RigidbodyInterpolation2D::None);
    return true;
}

bool Release(const Collider2D& collider, const Transform& carrier) {
    IRider* rider = collider.gameObject().GetComponent<IRider>();
    // A ball carried by A that also touches B stays on A when it leaves B.
    if (!rider || collider.gameObject().transform().parent() != &carrier)
        return false;
    rider->Reset();
    return true;
}

bool SendHome(const Collider2D& collider) {
    const IRider* rider = collider.gameObject().GetComponent<IRider>();
    if (!rider)
        return false;
    Transform& riderTransform = collider.gameObject().transform();
    // The parent is not compared with any carrier, so this works whoever carries the rider.
    riderTransform.SetParent(rider->home().parent, true);
    SetInterpolation(riderTransform, RigidbodyInterpolation2D::Interpolate);
    return true;
}

IRider* BallRider(const Scene& scene) {
    GameObject* ball = scene.FindWithTag(GameConstant::TAG_PLAYER);
    return ball ? ball->GetComponent<IRider>() : nullptr;
}

}  // namespace Riding

}  // namespace bopli
