/*
 * Assembles the level's movers, hazards and special platforms from map objects. A builder creates
 * the root, adds colliders and named children, and wires the behaviour component's pointers to
 * those parts, then returns the root with that component. Sizes come from the map rectangle where
 * the object can be stretched and from constants elsewhere. Only the cart can be refused, and it
 * is checked before its root exists.
 */
#include "game/level/TerrainPrefabs.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameConstant.h"
#include "game/core/ObjectSkeletons.h"
#include "game/gameplay/BallPrefab.h"
#include "game/gameplay/Layers.h"
#include "game/level/PrefabParts.h"
#include "game/objects/ObjecPillar.h"
#include "game/objects/ObjectBox.h"
#include "game/objects/ObjectCar.h"
#include "game/objects/ObjectCarTruckle.h"
#include "game/objects/ObjectCloud.h"
#include "game/objects/ObjectFlax.h"
#include "game/objects/ObjectFlaxChild.h"
#include "game/objects/ObjectFlaxFall.h"
#include "game/objects/ObjectFlaxFallChild.h"
#include "game/objects/ObjectIsland.h"
#include "game/objects/ObjectSprings.h"
#include "game/objects/ObjectTeleport.h"
#include "game/objects/ObjectTeleportChild.h"
#include "game/objects/SizedSprite.h"

namespace bopli {

using PrefabParts::AreaSize;
using PrefabParts::Child;
using PrefabParts::SolidBox;
using PrefabParts::TriggerBox;

namespace {
constexpr float kBoxMass = 20;
constexpr float kSpikeGravity = 3;  // falls as fast as the ball
constexpr float kFlaxHeight = 0.5f;
constexpr float kFlaxPushAngle = 45;  // from the horizontal, outwards
constexpr float kColumnWidth = 0.9f;
constexpr float kColumnHeight = 6;   // kept when no ground lies below
constexpr float kRideHeight = 0.6f;  // of the riding area over a carrier
constexpr const char* kSeasons[] = {"spring", "summer", "autumn", "winter"};
constexpr float kBedHeight = 0.45f;  // of the cart's floor over its track
constexpr float kWheelX = 0.75f;

// The cart's bed: a floor with two low walls, its origin on the floor's middle.
std::vector<Vector2> CartBed() {
    const float h = ObjectCarTruckle::kCartLength / 2, wall = 0.15f;
    return {{-h, -0.25f},  {h, -0.25f},    {h, 0.6f},         {h - wall, 0.6f},
            {h - wall, 0}, {-h + wall, 0}, {-h + wall, 0.6f}, {-h, 0.6f}};
}

// Returns the animation so that a caller can keep it, as the springs do, or start a clip on it, as
// the teleport does.
SkeletonAnimation& Graphic(GameObject& root, std::string_view name) {
    return ObjectSkeletons::Add(Child(root, "graphic"), name);
}

// Builds one side of the flax strip. The width of 1 is provisional, because the strip is laid out
// when it wakes; the height is final.
BoxCollider2D& FlaxHalf(GameObject& root, const char* name, float pushAngle) {
    GameObject& half = Child(root, name);
    BoxCollider2D& box = TriggerBox(half, {1, kFlaxHeight});
    // Raised by half its height, so the 0.5 tall trigger spans y = 0 to 0.5 and stands on the
    // root's origin line.
    half.transform().SetLocalPosition({0, kFlaxHeight / 2, 0});
    half.AddComponent<ObjectFlaxChild>();
    half.AddComponent<AreaEffector2D>().SetForceAngle(pushAngle);
    return box;
}
}  // namespace

PrefabBuild BuildObjectCloud(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    root.SetTag(GameConstant::TAG_CLOUD);
    SolidBox(root, AreaSize(context, {3, 0.8f}));
    root.AddComponent<PlatformEffector2D>();
    Graphic(root, "cloud");
    return {&root, &root.AddComponent<ObjectCloud>()};
}

PrefabBuild BuildObjectSprings(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    // The trigger spans y = -0.15 to 0.35 and the base below it -0.45 to -0.15, so they meet
    // without overlapping. Changing one offset or height means changing the other.
    TriggerBox(root, {1.2f, 0.5f}).SetOffset({0, 0.1f});
    SolidBox(Child(root, "base", {0, -0.3f}), {1.2f, 0.3f});
    auto& spring = root.AddComponent<ObjectSprings>();
    spring.m_animator = &Graphic(root, "springs");
    return {&root, &spring};
}

PrefabBuild BuildObjectBox(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    root.SetTag(GameConstant::TAG_OBJECT_BOX);
    root.SetLayer(Layers::Physic);
    auto& body = root.AddComponent<Rigidbody2D>();
    body.SetMass(kBoxMass);
    // Draws the box at positions blended between physics steps, which keeps its motion smooth when
    // frames and steps do not line up.
    body.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    root.AddComponent<BoxCollider2D>().SetSize(AreaSize(context, {1, 1}));
    return {&root, &root.AddComponent<ObjectBox>()};
}

PrefabBuild BuildObjecPillar(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    const Vector2 size = AreaSize(context, {0.8f, 3});
    TriggerBox(root, size);
    // Taking 0.4 off each dimension leaves a 0.2 margin of trigger on every side: 0.8 x 3 gives a
    // body of 0.4 x 2.6. The floor of 0.1 keeps the size positive for thin objects; a width of 0.3
    // gives 0.1 rather than -0.1.
    SolidBox(Child(root, "body"), {std::max(size.x - 0.4f, 0.1f), std::max(size.y - 0.4f, 0.1f)});
    return {&root, &root.AddComponent<ObjecPillar>()};
}

PrefabBuild BuildObjectFlax(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    auto& flax = root.AddComponent<ObjectFlax>();
    // An object without a width keeps the component's default. This must come before the item is
    // sized below, which copies m_width.
    if (context.pose.size.x > 0)
        flax.m_width = context.pose.size.x;
    // Angles are measured from the positive x axis, so the left half pushes at 135 degrees and the
    // right half at 45: both upwards, each away from the middle.
    flax.m_left = &FlaxHalf(root, "left", 180 - kFlaxPushAngle);
    flax.m_right = &FlaxHalf(root, "right", kFlaxPushAngle);
    flax.m_item = &Child(root, "item").AddComponent<SizedSprite>();
    flax.m_item->size = {flax.m_width, kFlaxHeight};
    return {&root, &flax};
}

PrefabBuild BuildObjectFlaxFall(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    auto& spike = root.AddComponent<ObjectFlaxFall>();
    spike.m_layerGround = LayerMask::Of(Layers::Ground);
    spike.m_bodyRigid = &root.AddComponent<Rigidbody2D>();
    // A kinematic body ignores gravity, so the spike hangs in place; the gravity scale set next
    // matters only once the body becomes dynamic.
    spike.m_bodyRigid->SetBodyType(RigidbodyType2D::Kinematic);
    spike.m_bodyRigid->SetGravityScale(kSpikeGravity);
    spike.m_bodyBox = &TriggerBox(root, {kColumnWidth, kColumnHeight});
    // Moves the column down by half its height, so it hangs from the root's origin: y = 0 to -6 at
    // the default height.
    spike.m_bodyBox->SetOffset({0, -kColumnHeight / 2});
    spike.m_bodyRender = &Child(root, "render");
    GameObject& tip = Child(root, "tip", {0, -0.45f});
    PrefabParts::TriggerCircle(tip, 0.2f);
    auto& child = tip.AddComponent<ObjectFlaxFallChild>();
    // The tip's contacts arrive on its own object, so it needs this link back to the spike it
    // belongs to.
    child.m_flax = &spike;
    child.m_effectDead = EffectDeadPrefab(ObjectSkeletons::Get("effect-dead"));
    return {&root, &spike};
}

PrefabBuild BuildObjectTeleport(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    PrefabParts::TriggerCircle(root, 0.6f);
    auto& teleport = root.AddComponent<ObjectTeleport>();
    teleport.m_startShowPoint = &Child(root, "start-show-point");
    teleport.m_showPoint = &Child(root, "show-point", {1, 0});
    // Centred between the entrance at x = 0 and the exit at x = 1, the 3 wide zone spans -1 to 2,
    // reaching 1 beyond each point.
    GameObject& zone = Child(root, "zone", {0.5f, 0});
    teleport.m_safeZone = &TriggerBox(zone, {3, 2});
    zone.AddComponent<ObjectTeleportChild>().m_teleport = &teleport;
    Graphic(root, "teleport").state().SetAnimation(0, "idle", true);
    return {&root, &teleport};
}

PrefabBuild BuildObjectIsland(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    root.SetTag(GameConstant::TAG_GROUND);
    const Vector2 size = AreaSize(context, {4, 1});
    SolidBox(root, size);
    // The area's lower edge rests on the solid top. For the default 4 x 1 island its centre is at
    // (1 + 0.6) / 2 = 0.8, so it spans y = 0.5 to 1.1.
    PrefabParts::RideArea(root, {size.x, kRideHeight}, {0, (size.y + kRideHeight) / 2});
    auto& island = root.AddComponent<ObjectIsland>();
    // m_sprites gets its entries in the order of kSeasons, so index 0 is spring and 3 is winter;
    // reordering the array changes which look an index selects.
    for (const char* season : kSeasons)
        island.m_sprites.push_back(&Child(root, season));
    return {&root, &island};
}

PrefabBuild BuildObjectCar(const PrefabContext& context) {
    const auto& points = context.pose.points;
    // The count is tested before front() and back() are read, which an empty list would not allow.
    // The length is the straight distance between the two ends; points in between are not used, so
    // a long polyline that returns to its start is refused.
    if (context.shape != TiledShape::Polyline || points.size() < 2 ||
        Vector2::Distance(points.front(), points.back()) < ObjectCarTruckle::kCartLength) {
        context.Problem("a cart needs a track: a polyline from its start to its end, at least " +
                        std::to_string(ObjectCarTruckle::kCartLength) + " long");
        return {};
    }
    GameObject& root = context.CreateRoot();
    auto& car = root.AddComponent<ObjectCar>();
    car.m_startPoint = points.front();
    car.m_endPoint = points.back();
    car.m_startPointObj = &Child(root, "start-point");
    car.m_endPointObj = &Child(root, "end-point");
    car.m_line = &Child(root, "line").AddComponent<SizedSprite>();
    car.m_line->size = {1, 0.2f};
    // Called only after the end points, markers and line are all set.
    car.UpdateLine();

    // The cart's origin is the middle of its floor, so half a length is added to put its left edge
    // on the start. For a start at (0, 0) and a length of 2.3 the origin is (1.15, 0.45), with the
    // underside 0.2 above the track.
    const Vector2 start = car.m_startPoint + Vector2{ObjectCarTruckle::kCartLength / 2, kBedHeight};
    GameObject& truckle = Child(root, "truckle", start);
    truckle.SetLayer(Layers::Ground);
    truckle.AddComponent<PolygonCollider2D>().SetPoints(CartBed());
    car.m_truckle = &truckle;
    auto& cart = truckle.AddComponent<ObjectCarTruckle>();
    cart.m_truckle = &truckle.transform();
    cart.m_line = car.m_line;
    // Wheels are children of the cart, so they travel with it; y = -0.25 puts their centres on the
    // bed's underside.
    cart.m_wheelLeft = &Child(truckle, "wheel-left", {-kWheelX, -0.25f}).transform();
    cart.m_wheelRight = &Child(truckle, "wheel-right", {kWheelX, -0.25f}).transform();
    return {&root, &car};
}

}  // namespace bopli
