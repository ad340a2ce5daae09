/*
 * Turns the angle of a hinged arm into an on/off state and raises keys when it flips. The ball's
 * touch raises s_masterEvent, which makes that lever the master and all others followers. The
 * master then sends its pose and state each frame through s_syncTransformEvent, and followers with
 * its key copy them. Awake poses the arm before Start sets m_on to false, which matches that pose.
 */
#include "game/objects/ObjectSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

namespace {
float Degrees0To360(float degrees) {
    // fmod keeps the sign, so negative angles need a full turn added: 400 becomes 40, and -5
    // becomes 355.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}
}  // namespace

void ObjectSwitch::Fields(FieldVisitor& v) {
    v.Field("m_keys", m_keys);
    v.Field("m_syncKey", m_syncKey);
    v.Field("m_invert", m_invert);
    v.Field("m_switchJoin", m_switchJoin);
    v.Field("m_switchIcon", m_switchIcon);
}

void ObjectSwitch::Awake() {
    InitDirection();
}

void ObjectSwitch::Start() {
    m_on = false;
    Listen(s_syncTransformEvent, this, &ObjectSwitch::OnSyncTransform);
    Listen(s_masterEvent, this, &ObjectSwitch::OnMaster);
}

void ObjectSwitch::OnTriggerEnter2D(Collider2D& other) {
    if (!m_master && LevelObjects::IsPlayer(other))
        s_masterEvent.Raise(&gameObject());
}

void ObjectSwitch::OnMaster(GameObject* other) {
    // Comparing with its own object also clears the flag on the former master, whatever its sync
    // key.
    m_master = other == &gameObject();
}

void ObjectSwitch::Update() {
    if (!m_switchJoin)
        return;
    Transform& arm = m_switchJoin->transform();
    const float z = Degrees0To360(arm.localRotation());
    // A plain arm starts at 320 with m_on false; pushed past 360 to 5, it meets the first branch
    // and turns on. An inverted one starts at 42, also false; pushed back to 350, it meets the
    // second and turns on. Testing m_on as well makes each flip count once.
    if (m_on == m_invert && z <= kOnAngle) {
        m_on = !m_invert;
        if (m_master)
            RaiseKeys();
    } else if (m_on != m_invert && z >= kOffAngle) {
        m_on = m_invert;
        if (m_master)
            RaiseKeys();
    }
    if (m_switchIcon)
        m_switchIcon->transform().SetLocalRotation(z);
    if (m_master)
        s_syncTransformEvent.Raise(arm.localPosition(), Vector3{0, 0, arm.localRotation()},
                                   m_syncKey, m_on);
}

void ObjectSwitch::RaiseKeys() {
    for (const std::string& key : m_keys) {
        SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_SWITCH, kSoundDistance, false,
                                  transform().position().xy());
        GameController::DoTrigger(key, m_on);
    }
}

void ObjectSwitch::OnSyncTransform(Vector3 position, Vector3 rotation, std::string key,
                                   bool state) {
    // The master hears its own event too and must skip it.
    if (!m_switchJoin || m_master || key != m_syncKey)
        return;
    m_switchJoin->transform().SetLocalPosition(position);
    m_switchJoin->transform().SetLocalRotation(rotation.z);
    m_on = state;
}

void ObjectSwitch::InitDirection() {
    if (!m_switchJoin)
        return;
    // From 320, a swing of 80 ends at 400, which wraps to 40, within kOnAngle. Inverted, 42 less
    // 80 is -38, which wraps to 322, beyond kOffAngle.
    const float angle = m_invert ? 42.0f : 320.0f;
    m_switchJoin->transform().SetLocalRotation(angle);
    // Limits count from the arm's angle when the hinge is made: it swings towards on.
    if (auto* hinge = m_switchJoin->GetComponent<HingeJoint2D>()) {
        hinge->SetUseLimits(true);
        hinge->SetLimits(m_invert ? -kSwing : 0, m_invert ? 0 : kSwing);
    }
    if (m_switchIcon)
        m_switchIcon->transform().SetLocalRotation(angle);
}

void ObjectSwitch::CheckFields(std::vector<std::string>& problems) const {
    if (!m_switchJoin)
        problems.push_back("m_switchJoin: the lever has no arm");
}

void ObjectSwitch::TriggerKeys(std::vector<std::string>& raised, std::vector<std::string>&) const {
    raised.insert(raised.end(), m_keys.begin(), m_keys.end());
}

}  // namespace bopli
