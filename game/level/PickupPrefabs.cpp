/*
 * Assembles the collectibles and pickups: a root at the context's pose with a trigger area, the
 * art on a child, and the gameplay component that is returned for the map object's properties.
 * Star and the two keys share one template; the others are built by hand because their children
 * differ.
 */
#include "game/level/PickupPrefabs.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstant.h"
#include "game/core/ObjectSkeletons.h"
#include "game/level/PrefabParts.h"
#include "game/objects/ObjectAds.h"
#include "game/objects/ObjectAdsFree.h"
#include "game/objects/ObjectAdsSkin.h"
#include "game/objects/ObjectBall.h"
#include "game/objects/ObjectCoin.h"
#include "game/objects/ObjectKey.h"
#include "game/objects/ObjectKeySpecial.h"
#include "game/objects/ObjectStar.h"

namespace bopli {

using PrefabParts::Child;
using PrefabParts::Effect;
using PrefabParts::TriggerBox;
using PrefabParts::TriggerCircle;

namespace {
constexpr Vector2 kPickupSize{1.2f, 1.2f};

// A collectible with its art and its hidden collect effect.
template <typename T>
PrefabBuild Collectible(const PrefabContext& context, const char* tag) {
    // `T` needs an `m_effect` that can point to a GameObject. A null `tag` leaves the root's tag
    // as created, which is how both keys are built.
    GameObject& root = context.CreateRoot();
    if (tag)
        root.SetTag(tag);
    TriggerCircle(root, 0.45f);
    Child(root, "graphic");
    auto& collectible = root.AddComponent<T>();
    collectible.m_effect = &Effect(root, "effect");
    collectible.m_effect->SetActive(false);
    return {&root, &collectible};
}
}  // namespace

PrefabBuild BuildObjectCoin(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    root.SetTag(GameConstant::TAG_COIN);
    TriggerCircle(root, 0.35f);
    Child(root, "graphic");
    auto& coin = root.AddComponent<ObjectCoin>();
    GameObject& holder = Child(root, "effect-holder");
    coin.m_effect = &Effect(holder, "effect");
    // The holder is switched off here, not the effect itself as in Collectible. `m_effect` still
    // points to the child inside the holder, so showing it involves the holder too.
    holder.SetActive(false);
    return {&root, &coin};
}

PrefabBuild BuildObjectStar(const PrefabContext& context) {
    return Collectible<ObjectStar>(context, GameConstant::TAG_STAR);
}

PrefabBuild BuildObjectKey(const PrefabContext& context) {
    return Collectible<ObjectKey>(context, nullptr);
}

PrefabBuild BuildObjectKeySpecial(const PrefabContext& context) {
    return Collectible<ObjectKeySpecial>(context, nullptr);
}

PrefabBuild BuildObjectAds(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    TriggerBox(root, kPickupSize);
    auto& ads = root.AddComponent<ObjectAds>();
    ads.m_sprite = &Child(root, "graphic").AddComponent<ui::Image>();
    // The label's origin is 0.2 below the trigger, whose lower edge is at -0.6.
    ads.m_text = &Child(root, "text", {0, -0.8f}).AddComponent<ui::Text>();
    return {&root, &ads};
}

PrefabBuild BuildObjectAdsFree(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    TriggerBox(root, kPickupSize);
    // The component gets no pointers to its children, and the header promises "graphic" as the
    // first child and "text" as the second. Keep the two creation steps in this order.
    ObjectSkeletons::Add(Child(root, "graphic"), "pickup-free")
        .state()
        .SetAnimation(0, "idle", true);
    Child(root, "text", {0, -0.8f}).AddComponent<ui::Text>();
    return {&root, &root.AddComponent<ObjectAdsFree>()};
}

PrefabBuild BuildObjectAdsSkin(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    TriggerBox(root, kPickupSize);
    auto& pickup = root.AddComponent<ObjectAdsSkin>();
    pickup.m_animation = &ObjectSkeletons::Add(Child(root, "graphic"), "pickup-skin");
    pickup.m_animation->state().SetAnimation(0, "idle", true);
    return {&root, &pickup};
}

PrefabBuild BuildObjectBall(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    root.SetTag(GameConstant::TAG_STAR);
    TriggerBox(root, {1.6f, 1.6f});
    auto& ball = root.AddComponent<ObjectBall>();
    ball.m_animation = &ObjectSkeletons::Add(Child(root, "graphic"), "trapped-ball");
    // The parts stack without a gap: the body spans y from -0.6 to 0.4 and the top from 0.4 to
    // 0.6, 0.1 wider on each side. The root's trigger reaches 0.8 each way, so it extends beyond
    // both. Being children, the solid parts go on the Ground layer while the root stays on
    // Trigger.
    ball.m_body = &PrefabParts::SolidBox(Child(root, "body", {0, -0.1f}), {1.2f, 1});
    ball.m_top = &PrefabParts::SolidBox(Child(root, "top", {0, 0.5f}), {1.4f, 0.2f});
    // The trap's top holds from above; the ball jumps up through it.
    ball.m_effector = &ball.m_top->gameObject().AddComponent<PlatformEffector2D>();
    return {&root, &ball};
}

}  // namespace bopli
