/*
 * Assembles the machinery prefabs in code. Each builder creates a root from the context, adds
 * colliders, components and named children, and points the main component at the parts it works
 * with. It returns the root with that component, and LevelBuilder then places the root and lets
 * the map's properties set the component's fields. Values assigned here are thus defaults for any
 * field a property can set. Offsets are local to the object they are given to.
 */
#include "game/level/MachineryPrefabs.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"
#include "game/core/GameConstant.h"
#include "game/core/ObjectSkeletons.h"
#include "game/gameplay/Layers.h"
#include "game/level/PrefabParts.h"
#include "game/objects/LeverDetent.h"
#include "game/objects/ObjectDoor.h"
#include "game/objects/ObjectDoorKey.h"
#include "game/objects/ObjectElevator.h"
#include "game/objects/ObjectElevatorFloor.h"
#include "game/objects/ObjectElevatorPath.h"
#include "game/objects/ObjectLaserProjecter.h"
#include "game/objects/ObjectLaserReceiver.h"
#include "game/objects/ObjectMirror.h"
#include "game/objects/ObjectSwitch.h"
#include "game/objects/ObjectSwitchChild.h"
#include "game/objects/ObjectSwitchPress.h"
#include "game/render/SortingLayers.h"

namespace bopli {

using PrefabParts::AreaSize;
using PrefabParts::Child;
using PrefabParts::RideArea;
using PrefabParts::SolidBox;
using PrefabParts::TriggerBox;

namespace {

// Measured from the hinge to the knob's centre. With the hinge at 0.1, an upright arm has its knob
// centre at 1.2 and the knob's top at 1.45, inside the lever's 2.2 high trigger.
constexpr float kArmLength = 1.1f;
constexpr float kPivotHeight = 0.1f;
constexpr float kKnobRadius = 0.25f;
constexpr float kPlateWidth = 1.6f;
constexpr float kPlateRestY = 0.15f;  // the plate's centre; its top is 0.1 higher
constexpr float kFloorThickness = 0.4f;
constexpr float kRideStrip = 0.5f;

// A doorway's mask, over the rectangle of the given size around the object.
void MaskDoorway(GameObject& root, Vector2 size) {
    // The rectangle is given by its lower corner and size: a 1 x 4 doorway becomes -0.5, -2, 1, 4,
    // centred on the object.
    root.AddComponent<SpriteMask>().SetRect({-size.x / 2, -size.y / 2, size.x, size.y});
}

// A carrier's solid top with the strip that takes riders, tagged "elevator".
void ElevatorTop(GameObject& carrier, Vector2 size) {
    // The strip stands on the top surface. For a 3 x 0.4 floor it is 2.8 wide and centred at 0.45,
    // so it spans 0.2 to 0.7 while the solid box ends at 0.2. Being 0.1 short on each side, it
    // does not reach a body that merely touches the platform's flank.
    RideArea(carrier, {size.x - 0.2f, kRideStrip}, {0, (size.y + kRideStrip) / 2});
    SolidBox(carrier, size);
    carrier.SetTag(GameConstant::TAG_ELEVATOR);
}

}  // namespace

PrefabBuild BuildObjectSwitch(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    // Raised by half its height, so the box starts at the foot and does not reach below it.
    TriggerBox(root, {2.4f, 2.2f}).SetOffset({0, 1.1f});
    auto& lever = root.AddComponent<ObjectSwitch>();
    Child(root, "base");
    GameObject& arm = Child(root, "arm", {0, kPivotHeight});
    auto& body = arm.AddComponent<Rigidbody2D>();
    body.SetMass(30);
    body.SetAngularDrag(20);
    arm.AddComponent<HingeJoint2D>();
    arm.AddComponent<LeverDetent>();
    // A child of the arm, so the knob swings with it.
    GameObject& handle = Child(arm, "handle", {0, kArmLength});
    handle.AddComponent<CircleCollider2D>().SetRadius(kKnobRadius);
    handle.AddComponent<ObjectSwitchChild>();
    lever.m_switchJoin = &arm;
    lever.m_switchIcon = &Child(root, "icon", {0, -0.05f});
    return {&root, &lever};
}

PrefabBuild BuildObjectSwitchPress(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    // Spans 0.2 to 0.7, which overlaps the resting plate's top at 0.25 by 0.05. It belongs to the
    // root, so it stays where it is when the button sinks.
    TriggerBox(root, {kPlateWidth - 0.2f, 0.5f}).SetOffset({0, 0.45f});
    auto& plate = root.AddComponent<ObjectSwitchPress>();
    GameObject& button = Child(root, "button", {0, kPlateRestY});
    SolidBox(button, {kPlateWidth, 0.2f});
    button.SetTag(GameConstant::TAG_PRESS);
    plate.m_button = &button;
    return {&root, &plate};
}

PrefabBuild BuildObjectDoor(const PrefabContext& context) {
    const Vector2 size = AreaSize(context, {1, 4});
    GameObject& root = context.CreateRoot();
    auto& door = root.AddComponent<ObjectDoor>();
    // The blocking box is on the root, not on the "door" child, so sliding the door does not move
    // it; ObjectDoor reaches it through m_collider.
    door.m_collider = &SolidBox(root, size);
    MaskDoorway(root, size);
    door.m_door = &Child(root, "door");
    // One full doorway height, so a door as tall as the doorway ends up wholly outside the mask.
    door.m_distance = size.y;
    Child(root, "frame");
    return {&root, &door};
}

PrefabBuild BuildObjectDoorKey(const PrefabContext& context) {
    const Vector2 size = AreaSize(context, {1, 3.4f});
    GameObject& root = context.CreateRoot();
    TriggerBox(root, {size.x + 2, size.y});
    auto& door = root.AddComponent<ObjectDoorKey>();
    MaskDoorway(root, size);
    // Each half has half the height and is centred a quarter of it from the middle. At the default
    // 3.4, the halves are 1.7 tall at 0.85 and -0.85, so they meet at 0 and end at the doorway's
    // edges. Their colliders are on the halves themselves and move with them.
    const Vector2 half{size.x, size.y / 2};
    door.m_top = &Child(root, "top", {0, size.y / 4});
    door.m_topCollider = &SolidBox(*door.m_top, half);
    door.m_bot = &Child(root, "bot", {0, -size.y / 4});
    door.m_botCollider = &SolidBox(*door.m_bot, half);
    Child(root, "frame");
    return {&root, &door};
}

PrefabBuild BuildObjectElevator(const PrefabContext& context) {
    // Only the width is used; the height of a drawn rectangle has no effect.
    const float width = AreaSize(context, {3, 1}).x;
    GameObject& root = context.CreateRoot();
    auto& elevator = root.AddComponent<ObjectElevator>();
    // The floor is a child so that it can travel while the root stays at the bottom of the shaft.
    GameObject& floor = Child(root, "floor", {0, ObjectElevator::MIN_Y});
    floor.AddComponent<ObjectElevatorFloor>();
    ElevatorTop(floor, {width, kFloorThickness});
    elevator.m_floor = &floor;
    return {&root, &elevator};
}

PrefabBuild BuildObjectElevatorPath(const PrefabContext& context) {
    const Vector2 size = AreaSize(context, {3, 0.5f});
    GameObject& root = context.CreateRoot();
    auto& platform = root.AddComponent<ObjectElevatorPath>();
    // Here the root itself is the platform, so the solid box, ride strip and tag go on it and move
    // as one.
    ElevatorTop(root, size);
    return {&root, &platform};
}

PrefabBuild BuildObjectMirror(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    auto& mirror = root.AddComponent<ObjectMirror>();
    Child(root, "mount");
    // A sibling of "mount", so turning the glass leaves the mount still. The collider and the tag
    // are on the glass, which is the object a hit finds.
    GameObject& glass = Child(root, "mirror");
    SolidBox(glass, {1.6f, 0.16f});
    glass.SetTag(GameConstant::TAG_MIRROR);
    mirror.m_mirror = &glass;
    return {&root, &mirror};
}

PrefabBuild BuildObjectLaserProjecter(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    auto& laser = root.AddComponent<ObjectLaserProjecter>();
    // A starting value, set before the map's properties are read, so a property for this field
    // replaces it.
    laser.m_layer = LayerMask::Of(Layers::Default) | LayerMask::Of(Layers::Ground) |
                    LayerMask::Of(Layers::Physic) | LayerMask::Of(Layers::Platform);
    auto& beam = Child(root, "beam").AddComponent<LineRenderer>();
    // The line's points are taken as world positions, so the projecter's own place and rotation
    // are not applied to them again.
    beam.SetUseWorldSpace(true);
    beam.SetSorting(SortingLayers::Effects, -10);
    laser.m_lineRenderer = &beam;
    return {&root, &laser};
}

PrefabBuild BuildObjectLaserReceiver(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    // The box and the tag share the root, so whatever hits the box finds the tag on the same
    // object; the skeleton has a child of its own.
    SolidBox(root, {0.8f, 0.8f});
    root.SetTag(GameConstant::TAG_LASER_RECEIVER);
    auto& receiver = root.AddComponent<ObjectLaserReceiver>();
    receiver.m_animation = &ObjectSkeletons::Add(Child(root, "graphic"), "laser-receiver");
    return {&root, &receiver};
}

}  // namespace bopli
