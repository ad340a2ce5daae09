/*
 * Builds the level's goal, save point, label, hint and camera zoom area. Each builder creates a
 * root, adds triggers and child nodes, and stores pointers to them in the fields of the component
 * it returns, so that the component need not search for its parts. Skeletal looks go through one
 * helper, which starts the looping animation at once.
 */
#include "game/level/GoalPrefabs.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "game/core/ObjectSkeletons.h"
#include "game/level/PrefabParts.h"
#include "game/objects/ObjectHint.h"
#include "game/objects/ObjectHome.h"
#include "game/objects/ObjectHomeChild.h"
#include "game/objects/ObjectHomeDoorChild.h"
#include "game/objects/ObjectLevel.h"
#include "game/objects/ObjectSavePoint.h"
#include "game/objects/ObjectZoomCamera.h"

namespace bopli {

using PrefabParts::AreaSize;
using PrefabParts::Child;
using PrefabParts::TriggerBox;

namespace {
// A child whose skeletal animation loops the named animation.
GameObject& Look(GameObject& parent, std::string name, std::string_view skeleton,
                 std::string_view animation) {
    GameObject& look = Child(parent, std::move(name));
    ObjectSkeletons::Add(look, skeleton).state().SetAnimation(0, animation, true);
    return look;
}
}  // namespace

PrefabBuild BuildObjectHome(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    auto& home = root.AddComponent<ObjectHome>();
    // The root's trigger is the one the home keeps a pointer to. The door has another of the same
    // size with its own component, which reaches the home through m_home.
    home.m_hitBox = &TriggerBox(root, {1.5f, 2});
    GameObject& door = Child(root, "door");
    TriggerBox(door, {1.5f, 2});
    door.AddComponent<ObjectHomeDoorChild>().m_home = &home;
    // This 8 x 5 trigger is far larger than the door's 1.5 x 2, so the ball enters it well before
    // it reaches the door.
    GameObject& area = Child(root, "area");
    TriggerBox(area, {8, 5});
    area.AddComponent<ObjectHomeChild>();
    home.m_animation = Look(root, "graphic", "home", "idle").GetComponent<SkeletonAnimation>();
    home.m_finishPoint = &Child(root, "finish-point");
    home.m_textStar = &Child(root, "text-star", {0, 2}).AddComponent<ui::Text>();
    // The star and ball icons share one place to the left of the count, so only one of them should
    // be active at a time; the star is the one left showing here.
    home.m_starIcon = &Child(root, "icon-star", {-0.6f, 2});
    home.m_ballIcon = &Child(root, "icon-ball", {-0.6f, 2});
    home.m_ballIcon->SetActive(false);
    home.m_textShut = &Child(root, "text-shut", {0, 3.1f}).AddComponent<ui::Text>();
    return {&root, &home};
}

PrefabBuild BuildObjectSavePoint(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    TriggerBox(root, {1, 2});
    auto& savePoint = root.AddComponent<ObjectSavePoint>();
    // Both looks use the skeleton "save-point" and differ only in the animation they loop. They
    // are separate nodes, so the state can be changed by switching nodes.
    savePoint.m_off = &Look(root, "off", "save-point", "off");
    savePoint.m_on = &Look(root, "on", "save-point", "on");
    return {&root, &savePoint};
}

PrefabBuild BuildObjectLevel(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    auto& level = root.AddComponent<ObjectLevel>();
    level.m_text = &Child(root, "text").AddComponent<ui::Text>();
    return {&root, &level};
}

PrefabBuild BuildObjectHint(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    // The size comes from the rectangle drawn in the map; 3 x 3 is the fallback for an object
    // without one.
    TriggerBox(root, AreaSize(context, {3, 3}));
    auto& hint = root.AddComponent<ObjectHint>();
    hint.m_anim = &Look(root, "hint", "hint", "hint");
    return {&root, &hint};
}

PrefabBuild BuildObjectZoomCamera(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    TriggerBox(root, AreaSize(context, {10, 6}));
    return {&root, &root.AddComponent<ObjectZoomCamera>()};
}

}  // namespace bopli
