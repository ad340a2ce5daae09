/*
 * Moves objects between teleports linked by key. OnTriggerEnter2D filters what enters, puts it on
 * the entry's ignore list and raises the static m_trigger; OnTrigger, on a teleport whose private
 * key matches, moves the object to the mouth and grows it from zero scale. During the growth
 * m_growingObj blocks a new send. The completion callback then checks the mouth zones to decide
 * which ignore lists keep the object, and what stays listed waits for RemoveIgnore.
 */
#include "game/objects/ObjectTeleport.h"

#include <algorithm>
#include <memory>

#include "engine/core/ComponentRef.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstant.h"
#include "game/gameplay/Player.h"
#include "game/objects/ObjectBox.h"
#include "game/objects/ObjectMonsterFireBullet.h"
#include "game/objects/ObjectMonsterFollow.h"

namespace bopli {

namespace {

bool Contains(const std::vector<ObjectRef>& list, GameObject* go) {
    return std::find(list.begin(), list.end(), ObjectRef(go)) != list.end();
}

void AddOnce(std::vector<ObjectRef>& list, GameObject* go) {
    if (!Contains(list, go))
        list.emplace_back(go);
}

void RemoveOne(std::vector<ObjectRef>& list, GameObject* go) {
    if (auto it = std::find(list.begin(), list.end(), ObjectRef(go)); it != list.end())
        list.erase(it);
}

// What teleports pass: the ball, boxes, the follower monster and bullets.
bool Passes(const GameObject& object) {
    // The tag picks the kind and the component confirms it, so a tagged object without its
    // component is refused; bullets need only the tag.
    if (object.CompareTag(GameConstant::TAG_PLAYER))
        return object.GetComponent<Player>() != nullptr;
    if (object.CompareTag(GameConstant::TAG_OBJECT_BOX))
        return object.GetComponent<ObjectBox>() != nullptr;
    if (object.CompareTag(GameConstant::TAG_MONSTER_MOVE_GROUND))
        return object.GetComponent<ObjectMonsterFollow>() != nullptr;
    return object.CompareTag(GameConstant::TAG_BULLET);
}

Vector2 PositionOf(const GameObject* point, const Transform& fallback) {
    return (point ? point->transform() : fallback).position().xy();
}

}  // namespace

void ObjectTeleport::Fields(FieldVisitor& v) {
    v.Field("m_privateKey", m_privateKey);
    v.Field("m_publicKey", m_publicKey);
}

void ObjectTeleport::Start() {
    Listen(m_trigger, this, &ObjectTeleport::OnTrigger);
    m_ignoreObj.clear();
    m_growingObj.clear();
}

Vector2 ObjectTeleport::ExitDirection() const {
    // An unset point counts as the teleport's own position, so with only m_showPoint set the
    // direction runs from the teleport to that point.
    return (PositionOf(m_showPoint, transform()) - PositionOf(m_startShowPoint, transform()))
        .Normalized();
}

bool ObjectTeleport::InSafeZone(const Collider2D& collider) const {
    return m_safeZone && m_safeZone->enabled() &&
           collider.bounds().Intersects(m_safeZone->bounds());
}

void ObjectTeleport::OnTriggerEnter2D(Collider2D& other) {
    GameObject* go = &other.gameObject();
    if (Contains(m_ignoreObj, go) || Contains(m_growingObj, go) || !Passes(*go))
        return;
    // Listed before the event is raised, so another enter by the same object is dropped here until
    // the end of a growth or RemoveIgnore takes it off.
    AddOnce(m_ignoreObj, go);
    const Rigidbody2D* body = other.attachedRigidbody();
    m_trigger.Raise(m_publicKey, this, go, body ? body->velocity() : Vector2{});
}

void ObjectTeleport::OnTrigger(std::string key, ObjectTeleport* sender, GameObject* go,
                               Vector2 velocity) {
    // The event is shared by the listening teleports, so the sender has to skip its own; an object
    // this exit already holds is not placed a second time.
    if (sender == this || key != m_privateKey || Contains(m_growingObj, go) ||
        Contains(m_ignoreObj, go))
        return;
    m_growingObj.emplace_back(go);
    const Vector2 d = ExitDirection();
    Transform& moved = go->transform();
    const ComponentRef<Collider2D> collider(go->GetComponent<Collider2D>());
    // Read before the scale is zeroed below, because this is the size the tween grows back to.
    const Vector3 scale = moved.localScale();
    const Vector2 mouth = PositionOf(m_showPoint, transform());
    moved.SetPosition({mouth.x, mouth.y, moved.position().z});
    moved.SetLocalScale({0, 0, scale.z});

    // The push already applied, kept between updates so that each one adds only the difference and
    // leaves other movement of the object intact.
    auto lastX = std::make_shared<float>(0);
    const ComponentRef<ObjectTeleport> self(this), from(sender);
    const ObjectRef object(go);
    Tweens::Scale(moved, scale, kGrowTime)
        .OnUpdate([object, collider, d, lastX] {
            GameObject* grown = object.get();
            const Collider2D* shape = collider.get();
            if (!grown || !shape)
                return;
            // The collider's size as it has grown so far.
            Engine::Current().System<PhysicsWorld>().SyncTransforms();
            // Half the grown width along the exit, which keeps the rear edge at the mouth. With
            // d.x = 1, a width of 0.4 gives a push of 0.2; at width 1 it is 0.5, so 0.3 more is
            // added.
            const float push = shape->bounds().size().x / 2 * d.x;
            Vector3 p = grown->transform().position();
            p.x += push - *lastX;
            grown->transform().SetPosition(p);
            *lastX = push;
        })
        .OnComplete([object, collider, self, from] {
            GameObject* grown = object.get();
            ObjectTeleport* exit = self.get();
            if (!grown || !exit)
                return;
            // The bounds must reflect the final scale before they are tested against the zones.
            Engine::Current().System<PhysicsWorld>().SyncTransforms();
            const Collider2D* shape = collider.get();
            // An object still in the exit's zone stays ignored, or it could be sent straight back;
            // one already outside is released now.
            if (shape && exit->InSafeZone(*shape))
                AddOnce(exit->m_ignoreObj, grown);
            else
                RemoveOne(exit->m_ignoreObj, grown);
            if (ObjectTeleport* entry = from.get(); entry && !(shape && entry->InSafeZone(*shape)))
                RemoveOne(entry->m_ignoreObj, grown);
            RemoveOne(exit->m_growingObj, grown);
        });

    // A bullet flies on from the mouth at its own speed; anything else keeps its speed.
    if (go->CompareTag(GameConstant::TAG_BULLET)) {
        if (auto* bullet = go->GetComponent<ObjectMonsterFireBullet>())
            bullet->Reset({d.x, -d.y});
    } else if (auto* body = go->GetComponent<Rigidbody2D>()) {
        // Only the speed survives, not the heading: entering at (3, 4) with exit direction (0, 1)
        // gives (0, 5).
        body->SetVelocity(d * velocity.Length());
    }
}

void ObjectTeleport::RemoveIgnore(GameObject* go) {
    RemoveOne(m_ignoreObj, go);
}

}  // namespace bopli
