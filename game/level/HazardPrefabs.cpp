/*
 * Builds the saw and the mace. In both, the root stays at the map object's position and a child
 * does the moving; that child carries the trigger circle and a small component whose m_owner leads
 * back to the hazard on the root. The mace also has a zone box and a chain, which the hazard
 * reaches through its fields.
 */
#include "game/level/HazardPrefabs.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/gameplay/Layers.h"
#include "game/level/PrefabParts.h"
#include "game/objects/LineSprite.h"
#include "game/objects/ObjectMaceChild.h"
#include "game/objects/ObjectSawChild.h"

namespace bopli {

using PrefabParts::Child;
using PrefabParts::TriggerBox;
using PrefabParts::TriggerCircle;

namespace {
constexpr float kBladeRadius = 0.7f;
constexpr Vector2 kMaceZone{6, 9};
constexpr float kHeadRest = 1.2f;
constexpr float kHeadRadius = 0.5f;
}  // namespace

PrefabBuild BuildObjectSaw(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    auto& saw = root.AddComponent<ObjectSaw>();
    saw.m_saw = &Child(root, "blade");
    TriggerCircle(*saw.m_saw, kBladeRadius);
    saw.m_saw->AddComponent<ObjectSawChild>().m_owner = &saw;
    return {&root, &saw};
}

PrefabBuild BuildObjectMace(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    auto& mace = root.AddComponent<ObjectMace>();
    mace.m_zone = &TriggerBox(root, kMaceZone);
    // Moving the box down by half its height puts its top edge at the anchor, so the zone covers y
    // from 0 to -9.
    mace.m_zone->SetOffset({0, -kMaceZone.y / 2});
    mace.m_layer = LayerMask::Of(Layers::Ground);
    mace.m_line = &Child(root, "chain", {0, -kHeadRest}).AddComponent<LineSprite>();
    // The chain has its width of 0.16 but no length yet.
    mace.m_line->size = {0.16f, 0};
    mace.m_body = &Child(root, "head", {0, -kHeadRest});
    auto& head = TriggerCircle(*mace.m_body, kHeadRadius);
    // Raising the circle by its radius makes the head's origin its lowest point. At rest the
    // origin is at -1.2 and the circle's centre at -0.7.
    head.SetOffset({0, kHeadRadius});
    mace.m_body->AddComponent<ObjectMaceChild>().m_owner = &mace;
    return {&root, &mace};
}

}  // namespace bopli
