/*
 * Assembles the monsters of a level in code. A builder creates the root at the context's pose,
 * adds colliders, a looping animation and named children, and returns it with the gameplay
 * component that receives the map object's properties. Pointers a component needs are wired while
 * the hierarchy is built. The killable flyers share one template, and shooters receive a bullet
 * prefab: a closure that creates a new bullet whenever it is called, aimed by two child objects of
 * the shooter.
 */
#include "game/level/MonsterPrefabs.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameConstant.h"
#include "game/core/ObjectSkeletons.h"
#include "game/gameplay/BallPrefab.h"
#include "game/gameplay/Layers.h"
#include "game/level/PrefabParts.h"
#include "game/objects/LineSprite.h"
#include "game/objects/ObjectMonsterFire.h"
#include "game/objects/ObjectMonsterFireBullet.h"
#include "game/objects/ObjectMonsterFly1Child.h"
#include "game/objects/ObjectMonsterFly2.h"
#include "game/objects/ObjectMonsterFly3Child.h"
#include "game/objects/ObjectMonsterFollow.h"
#include "game/objects/ObjectMonsterMoveFlatChild.h"
#include "game/objects/ObjectMonsterMoveUpDownChild.h"
#include "game/objects/ObjectMonsterStatic.h"

namespace bopli {

using PrefabParts::Child;
using PrefabParts::TriggerBox;
using PrefabParts::TriggerCircle;

namespace {

constexpr float kFlyerRadius = 0.42f;
// The weak spot spans y from 0.3 to 0.7 (0.5 plus or minus half of 0.4), while the flyer's circle
// ends at 0.42, so its upper 0.28 stands clear above the circle.
constexpr Vector2 kWeakSpotAt{0, 0.5f};
constexpr Vector2 kWeakSpotSize{0.9f, 0.4f};
constexpr float kFlyerPush = 3000;  // the effector's shove of a ball that touches a flyer
constexpr float kBulletRadius = 0.22f;
constexpr float kBulletPush = 100;

SkeletonAnimation& Animate(GameObject& object, std::string_view skeleton,
                           std::string_view animation) {
    SkeletonAnimation& skeletal = ObjectSkeletons::Add(object, skeleton);
    skeletal.state().SetAnimation(0, animation, true);
    return skeletal;
}

Prefab EffectDead() {
    return EffectDeadPrefab(ObjectSkeletons::Get("effect-dead"));
}

PointEffector2D& Shove(GameObject& object, float force) {
    auto& effector = object.AddComponent<PointEffector2D>();
    effector.SetForceMagnitude(force);
    return effector;
}

// The parts the two killable flyers share.
template <typename Flyer, typename WeakSpot>
Flyer& KillableFlyer(GameObject& root, std::string_view skeleton) {
    // `Flyer` must have the five members filled below, and `WeakSpot` must be a component. The
    // weak spot sits on a child with its own trigger, so it and the root's circle remain two
    // separate colliders.
    auto& flyer = root.AddComponent<Flyer>();
    flyer.m_collider = &TriggerCircle(root, kFlyerRadius);
    flyer.m_effector = &Shove(root, kFlyerPush);
    flyer.m_animation = &Animate(root, skeleton, "idle");
    flyer.m_body = &Child(root, "body");
    flyer.m_effectDead = EffectDead();
    GameObject& weakSpot = Child(root, "weak-spot", kWeakSpotAt);
    TriggerBox(weakSpot, kWeakSpotSize);
    weakSpot.AddComponent<WeakSpot>();
    return flyer;
}

// A shooter's muzzle: the bullets fly from `back` through `front`.
void Muzzle(MonsterShooter& shooter, GameObject& root, Vector2 back, Vector2 front) {
    // The parameters run back to front, but MonsterBulletPrefab takes the front point first;
    // swapping its arguments would reverse the shot. With back {0, 0} and front {0, -0.55} the
    // bullet heads straight down.
    shooter.m_bullet =
        MonsterBulletPrefab(Child(root, "muzzle", front), Child(root, "muzzle-back", back));
}

}  // namespace

// The closure can run long after this call has returned, so it keeps its own ObjectRef to both
// points instead of capturing the reference parameters.
Prefab MonsterBulletPrefab(GameObject& shootPoint, GameObject& startShootPoint) {
    return [front = ObjectRef(&shootPoint), back = ObjectRef(&startShootPoint)](
               Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& bullet = scene.CreateObject("bullet", parent);
        bullet.SetTag(GameConstant::TAG_BULLET);
        auto& body = bullet.AddComponent<Rigidbody2D>();
        body.SetGravityScale(0);
        TriggerCircle(bullet, kBulletRadius);
        // Has to follow TriggerCircle, which puts the object on the Trigger layer; set earlier,
        // the Bullet layer would be overwritten.
        bullet.SetLayer(Layers::Bullet);
        Shove(bullet, kBulletPush);
        auto& flight = bullet.AddComponent<ObjectMonsterFireBullet>();
        flight.m_shootPoint = front;
        flight.m_startShootPoint = back;
        flight.m_animation = &Animate(bullet, "monster-bullet", "bullet");
        return bullet;
    };
}

PrefabBuild BuildObjectMonsterFly1(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    return {&root, &KillableFlyer<ObjectMonsterFly1, ObjectMonsterFly1Child>(root, "monster-fly1")};
}

PrefabBuild BuildObjectMonsterFly2(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    // The same circle as the killable flyers, but without effector, weak spot or death effect, so
    // no pointers are wired into the component.
    TriggerCircle(root, kFlyerRadius);
    Animate(root, "monster-fly2", "idle");
    Child(root, "body");
    return {&root, &root.AddComponent<ObjectMonsterFly2>()};
}

PrefabBuild BuildObjectMonsterFly3(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    auto& flyer = KillableFlyer<ObjectMonsterFly3, ObjectMonsterFly3Child>(root, "monster-fly3");
    // The muzzle lies 0.55 below the centre, outside the circle of radius 0.42.
    Muzzle(flyer, root, {0, 0}, {0, -0.55f});
    return {&root, &flyer};
}

PrefabBuild BuildObjectMonsterFire(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    TriggerBox(root, {1, 1});
    auto& shooter = root.AddComponent<ObjectMonsterFire>();
    shooter.m_animation = &Animate(root, "monster-fire", "stand");
    Child(root, "body");
    // The box reaches 0.5 to the left and the muzzle sits at 0.65, so 0.15 beyond its edge. Both
    // points share y 0.15, which keeps the line of fire level.
    Muzzle(shooter, root, {0, 0.15f}, {-0.65f, 0.15f});
    return {&root, &shooter};
}

PrefabBuild BuildObjectMonsterMoveFlat(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    root.SetLayer(Layers::Monster);
    auto& walker = root.AddComponent<ObjectMonsterMoveFlat>();
    walker.m_rigidbody = &root.AddComponent<Rigidbody2D>();
    walker.m_rigidbody->SetFixedRotation(true);
    walker.m_rigidbody->SetGravityScale(3);
    walker.m_collider = &root.AddComponent<BoxCollider2D>();
    walker.m_collider->SetSize({1, 0.8f});
    walker.m_collider->SetFriction(0);
    walker.m_wallLayer = LayerMask::Of(Layers::Ground);
    walker.m_animation = &Animate(root, "monster-walker", "walk");
    walker.m_body = &Child(root, "body");
    walker.m_effectDead = EffectDead();
    // The zone reaches 0.75 to each side against the box's 0.5, so it sticks out 0.25 left and
    // right. Vertically it runs from -0.37 to 0.13, inside the box's -0.4 to 0.4, so something
    // landing on top meets the box and not the zone.
    GameObject& zone = Child(root, "zone", {0, -0.12f});
    TriggerBox(zone, {1.5f, 0.5f});
    zone.AddComponent<ObjectMonsterMoveFlatChild>();
    return {&root, &walker};
}

PrefabBuild BuildObjectMonsterMoveUpDown(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    auto& hanging = root.AddComponent<ObjectMonsterMoveUpDown>();
    Animate(root, "monster-updown", "idle");
    hanging.m_line = &Child(root, "thread").AddComponent<LineSprite>();
    hanging.m_monster = &Child(root, "monster", {0, -1});
    // Trigger and script go on the child, so the contact area follows the child's position and the
    // root's layer stays untouched.
    TriggerCircle(*hanging.m_monster, 0.45f);
    hanging.m_monster->AddComponent<ObjectMonsterMoveUpDownChild>();
    return {&root, &hanging};
}

PrefabBuild BuildObjectMonsterFollow(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    root.SetTag(GameConstant::TAG_MONSTER_MOVE_GROUND);
    TriggerCircle(root, 0.65f);
    // Replaces the Trigger layer that TriggerCircle has just set, so the order matters. The
    // trigger and the solid circle share the root and therefore this layer; the trigger reaches
    // 0.15 further out (0.65 against 0.5).
    root.SetLayer(Layers::Monster);
    auto& body = root.AddComponent<Rigidbody2D>();
    body.SetFixedRotation(true);
    body.SetGravityScale(3);
    body.SetMass(2);
    body.SetDrag(5);
    body.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    auto& solid = root.AddComponent<CircleCollider2D>();
    solid.SetRadius(0.5f);
    solid.SetFriction(0);
    Animate(root, "monster-follow", "idle");
    Child(root, "body");
    return {&root, &root.AddComponent<ObjectMonsterFollow>()};
}

PrefabBuild BuildObjectMonsterStatic(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    TriggerCircle(root, 0.5f);
    Animate(root, "monster-static", "idle");
    Child(root, "body");
    return {&root, &root.AddComponent<ObjectMonsterStatic>()};
}

}  // namespace bopli
