/*
 * Builds the two bosses from one template that takes the boss type, its weak spot type and a set
 * of measurements. The template lays out the solid body, the trigger, the skeleton and the weak
 * spot, and links them through the boss's fields; the weak spot gets a pointer back to its boss.
 * The public builders create the root, run the template and add what only their boss has. Heights
 * are measured up from the root's origin, where the feet are.
 */
#include "game/level/BossPrefabs.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/ObjectSkeletons.h"
#include "game/gameplay/BallPrefab.h"
#include "game/gameplay/Layers.h"
#include "game/level/MonsterPrefabs.h"
#include "game/level/PrefabParts.h"
#include "game/objects/ObjectBoss1Child.h"
#include "game/objects/ObjectBoss2Child.h"

namespace bopli {

using PrefabParts::Child;

namespace {

struct BossShape {
    Vector2 body;           // width and height of the solid body
    float triggerMargin;    // the trigger reaches this far beyond the body's sides
    float triggerBelowTop;  // and stops this far below its top
};

// For the first boss this gives a trigger 2.4 + 2 * 0.15 = 2.7 wide and 1.9 - 0.3 = 1.6 high,
// around a body of 2.4 x 1.9.
constexpr BossShape kBoss1{{2.4f, 1.9f}, 0.15f, 0.3f};
constexpr BossShape kBoss2{{2.0f, 2.2f}, 0.15f, 0.3f};
constexpr float kWeakSpotHeight = 0.25f;
constexpr float kWeakSpotInset = 0.2f;  // narrower than the body by this on each side

// Boss must offer ANIM_IDLE and the fields m_collider, m_animation, m_effectDead and m_effectStun;
// WeakSpot must have an m_boss that accepts a Boss pointer. A type lacking one of them fails to
// compile.
template <typename Boss, typename WeakSpot>
Boss& BuildBoss(GameObject& root, const BossShape& shape, std::string_view skeleton) {
    root.SetLayer(Layers::Monster);
    auto& boss = root.AddComponent<Boss>();
    auto& body = root.AddComponent<BoxCollider2D>();
    body.SetSize(shape.body);
    // A box is centred on its offset, so half the height lifts its bottom edge to the origin.
    body.SetOffset({0, shape.body.y / 2});
    body.SetFriction(0.4f);
    boss.m_collider = &body;
    const float triggerHeight = shape.body.y - shape.triggerBelowTop;
    auto& trigger = root.AddComponent<BoxCollider2D>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({shape.body.x + 2 * shape.triggerMargin, triggerHeight});
    trigger.SetOffset({0, triggerHeight / 2});
    boss.m_animation = &ObjectSkeletons::Add(root, skeleton);
    boss.m_animation->state().SetAnimation(0, Boss::ANIM_IDLE, true);
    boss.m_effectDead = EffectDeadPrefab(ObjectSkeletons::Get("effect-dead"));
    // The strip's centre is half its height above the body, so it rests on the top without
    // overlapping: for the first boss it is centred at 2.025 and spans 1.9 to 2.15, with a width
    // of 2.4 - 0.4 = 2.
    GameObject& weakSpot = Child(root, "effect-stun", {0, shape.body.y + kWeakSpotHeight / 2});
    PrefabParts::SolidBox(weakSpot, {shape.body.x - 2 * kWeakSpotInset, kWeakSpotHeight});
    weakSpot.AddComponent<WeakSpot>().m_boss = &boss;
    boss.m_effectStun = &weakSpot;
    return boss;
}

}  // namespace

PrefabBuild BuildObjectBoss1(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    return {&root, &BuildBoss<ObjectBoss1, ObjectBoss1Child>(root, kBoss1, "boss1")};
}

PrefabBuild BuildObjectBoss2(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    auto& boss = BuildBoss<ObjectBoss2, ObjectBoss2Child>(root, kBoss2, "boss2");
    const float muzzleY = 0.5f;
    // The front muzzle is at x = -2.0 / 2 - 0.4 = -1.4, which is 0.4 clear of the body, and the
    // back one is on the middle line. Equal heights keep the line between them level.
    boss.m_bullet = MonsterBulletPrefab(Child(root, "muzzle", {-kBoss2.body.x / 2 - 0.4f, muzzleY}),
                                        Child(root, "muzzle-back", {0, muzzleY}));
    GameObject& alert = Child(root, "alert");
    alert.SetActive(false);
    boss.m_alert = &alert;
    return {&root, &boss};
}

}  // namespace bopli
