/*
 * Assembles two monsters and the bullet that shooters fire. Each Build function creates a root,
 * gives it physics parts, a looping skeleton and a behaviour component, and returns the root
 * together with that component. Bullets are made later: MonsterBulletPrefab only returns a
 * closure, which the shooter keeps in m_bullet and which builds a fresh bullet on each call.
 */
#include "game/objects/MonsterPrefabs.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameConstant.h"
#include "game/gameplay/Layers.h"
#include "game/objects/ObjectMonsterFire.h"
#include "game/objects/ObjectMonsterFireBullet.h"
#include "game/objects/ObjectMonsterFollow.h"
#include "game/objects/ObjectSkeletons.h"
#include "game/objects/PrefabParts.h"

namespace bopli {

using PrefabParts::Child;
using PrefabParts::TriggerBox;
using PrefabParts::TriggerCircle;

namespace {

constexpr float kBulletRadius = 0.22f;
constexpr float kBulletPush = 100;

SkeletonAnimation &Animate(GameObject &object, std::string_view skeleton,
                           std::string_view animation) {
  SkeletonAnimation &skeletal = ObjectSkeletons::Add(object, skeleton);
  skeletal.state().SetAnimation(0, animation, true);
  return skeletal;
}

PointEffector2D &Shove(GameObject &object, float force) {
  auto &effector = object.AddComponent<PointEffector2D>();
  effector.SetForceMagnitude(force);
  return effector;
}

// A shooter's muzzle: the bullets fly from `back` through `front`.
void Muzzle(MonsterShooter &shooter, GameObject &root, Vector2 back,
            Vector2 front) {
  // Both points are children of the root, so the line of fire turns with it. For the fire monster
  // it runs from (0, 0.15) to (-0.65, 0.15), straight left.
  shooter.m_bullet = MonsterBulletPrefab(Child(root, "muzzle", front),
                                         Child(root, "muzzle-back", back));
}

} // namespace

Prefab MonsterBulletPrefab(GameObject &shootPoint,
                           GameObject &startShootPoint) {
  // The closure outlives this call, so it keeps the two points as ObjectRefs instead of the
  // references passed in.
  return [front = ObjectRef(&shootPoint), back = ObjectRef(&startShootPoint)](
             Scene &scene, GameObject *parent) -> GameObject & {
    GameObject &bullet = scene.CreateObject("bullet", parent);
    bullet.SetTag(GameConstant::TAG_BULLET);
    auto &body = bullet.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    TriggerCircle(bullet, kBulletRadius);
    bullet.SetLayer(Layers::Bullet);
    Shove(bullet, kBulletPush);
    // Damage and speed are not known here; MonsterShooter::FireBullet hands them to Init on the
    // finished copy.
    auto &flight = bullet.AddComponent<ObjectMonsterFireBullet>();
    flight.m_shootPoint = front;
    flight.m_startShootPoint = back;
    flight.m_animation = &Animate(bullet, "monster-bullet", "bullet");
    return bullet;
  };
}

PrefabBuild BuildObjectMonsterFire(const PrefabContext &context) {
  GameObject &root = context.CreateRoot();
  TriggerBox(root, {1, 1});
  auto &shooter = root.AddComponent<ObjectMonsterFire>();
  shooter.m_animation = &Animate(root, "monster-fire", "stand");
  Child(root, "body");
  Muzzle(shooter, root, {0, 0.15f}, {-0.65f, 0.15f});
  return {&root, &shooter};
}

PrefabBuild BuildObjectMonsterFollow(const PrefabContext &context) {
  GameObject &root = context.CreateRoot();
  root.SetTag(GameConstant::TAG_MONSTER_MOVE_GROUND);
  // The trigger reaches 0.15 beyond the solid circle of radius 0.5 below, so the ball enters it
  // before the solid shapes touch.
  TriggerCircle(root, 0.65f);
  root.SetLayer(Layers::Monster);
  auto &body = root.AddComponent<Rigidbody2D>();
  body.SetFixedRotation(true);
  body.SetGravityScale(3);
  body.SetMass(2);
  body.SetDrag(5);
  body.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
  auto &solid = root.AddComponent<CircleCollider2D>();
  solid.SetRadius(0.5f);
  solid.SetFriction(0);
  Animate(root, "monster-follow", "idle");
  Child(root, "body");
  return {&root, &root.AddComponent<ObjectMonsterFollow>()};
}

} // namespace bopli
