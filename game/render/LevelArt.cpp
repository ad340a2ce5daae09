/*
 * Gives game objects their painters by class name. AttachArt looks the name up in a table of setup
 * functions; the setup adds painters to the root or to children found by name, and a last walk
 * over the whole tree adds collect effects and text labels. Paint skips an object that already
 * draws, so the first painter wins and the specific setups must run before the general walk.
 * Objects that are built later from prefabs, such as bullets and death effects, are covered by
 * wrapping the prefab so that it calls AttachArt on what it builds.
 */
#include "game/render/LevelArt.h"

#include <functional>
#include <map>
#include <string_view>

#include "engine/core/ComponentRef.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Player.h"
#include "game/objects/MonsterShooter.h"
#include "game/objects/ObjectAds.h"
#include "game/objects/ObjectBoss1.h"
#include "game/objects/ObjectBoss2.h"
#include "game/objects/ObjectFlaxFallChild.h"
#include "game/objects/ObjectHome.h"
#include "game/objects/ObjectMonsterFly1.h"
#include "game/objects/ObjectMonsterFly3.h"
#include "game/objects/ObjectMonsterMoveFlat.h"
#include "game/render/BackgroundPainter.h"
#include "game/render/BallPainter.h"
#include "game/render/BossMarkPainter.h"
#include "game/render/BossPainter.h"
#include "game/render/BoxPainter.h"
#include "game/render/BulletPainter.h"
#include "game/render/CartPainter.h"
#include "game/render/CloudPainter.h"
#include "game/render/CoinPainter.h"
#include "game/render/CollectEffectPainter.h"
#include "game/render/DeadEffectPainter.h"
#include "game/render/DoorPainter.h"
#include "game/render/DustEffectPainter.h"
#include "game/render/ElevatorPainter.h"
#include "game/render/FlaxFallPainter.h"
#include "game/render/FlaxPainter.h"
#include "game/render/FlyerPainter.h"
#include "game/render/FollowerPainter.h"
#include "game/render/HangingMonsterPainter.h"
#include "game/render/HintPainter.h"
#include "game/render/HomePainter.h"
#include "game/render/IslandPainter.h"
#include "game/render/KeyPainter.h"
#include "game/render/LabelPainter.h"
#include "game/render/LaserPainter.h"
#include "game/render/LeverPainter.h"
#include "game/render/MacePainter.h"
#include "game/render/MagnetAuraPainter.h"
#include "game/render/MirrorPainter.h"
#include "game/render/PickupPainter.h"
#include "game/render/PillarPainter.h"
#include "game/render/PressPlatePainter.h"
#include "game/render/SavePointPainter.h"
#include "game/render/SawBladePainter.h"
#include "game/render/SawRailPainter.h"
#include "game/render/ShooterPainter.h"
#include "game/render/SpikyMonsterPainter.h"
#include "game/render/SpringPainter.h"
#include "game/render/StarPainter.h"
#include "game/render/TeleportPainter.h"
#include "game/render/TerrainPainter.h"
#include "game/render/TrappedBallPainter.h"
#include "game/render/WalkerPainter.h"

namespace bopli {

namespace {

constexpr float kIconRadius = 0.26f;
constexpr int kIconBallSkin = 3;  // the trapped ball's default look

// Looks at direct children only and returns the first match, or null. For something deeper, call
// it again on the child, as CarSetup does for the wheels.
GameObject* FindChild(GameObject& parent, std::string_view name) {
    for (Transform* child : parent.transform().children()) {
        if (child->gameObject().name() == name)
            return &child->gameObject();
    }
    return nullptr;
}

// The child named "graphic" carries the drawing where there is one; otherwise the root does, so
// callers always get an object to paint.
GameObject& Graphic(GameObject& root) {
    GameObject* graphic = FindChild(root, "graphic");
    return graphic ? *graphic : root;
}

// Adds the painter unless the object already draws.
template <typename T, typename... Args>
T* Paint(GameObject& object, Args&&... args) {
    // The check is for the base class, so a painter of another type blocks this one too. The null
    // result tells the caller that nothing was added; callers that go on to set fields must test
    // it, and an existing painter keeps its own settings.
    if (object.GetComponent<ShapeRenderer>())
        return nullptr;
    return &object.AddComponent<T>(std::forward<Args>(args)...);
}

// The ball's effects are built when they play: they get their art as they are built.
Prefab WithArt(std::string className, Prefab prefab) {
    // An empty prefab stays empty. Wrapped, it would look set to code that tests it, and the
    // wrapper would then call nothing.
    if (!prefab)
        return prefab;
    // The lambda owns the class name and the original prefab, so it can run long after the setup
    // has returned. Each call builds the object first and then looks up its art, so every copy
    // gets its own painter.
    return [className = std::move(className), prefab = std::move(prefab)](
               Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& effect = prefab(scene, parent);
        AttachArt(className, effect);
        return effect;
    };
}

void BallSetup(GameObject& root, World) {
    Paint<BallPainter>(root);
    // A ball without a Player still gets its painter; the magnet and the effects belong to the
    // Player and are skipped.
    if (auto* player = root.GetComponent<Player>()) {
        if (player->m_magnet)
            Paint<MagnetAuraPainter>(*player->m_magnet);
        // The prefab is moved out, wrapped and stored back in the same field, so the code that
        // plays the effect needs no change. The name picks the table entry: the jump field takes
        // "EffectJump", which paints landing dust.
        player->m_effectDead = WithArt("EffectDead", std::move(player->m_effectDead));
        player->m_effectJum = WithArt("EffectJump", std::move(player->m_effectJum));
    }
}

void HomeSetup(GameObject& root, World) {
    if (auto* painter = Paint<HomePainter>(Graphic(root))) {
        // The painter asks for the shut state through this function instead of keeping a copy, so
        // it follows the home as it changes. The reference is tested on every call, and a home
        // that is gone counts as not shut, which hides the padlock.
        painter->SetShutSource([home = ComponentRef<ObjectHome>(root.GetComponent<ObjectHome>())] {
            const ObjectHome* finish = home.get();
            return finish && finish->shut();
        });
    }
    if (GameObject* icon = FindChild(root, "icon-star")) {
        // The radius is set only on a painter added here, as Paint gives null for an icon that
        // already draws.
        if (auto* star = Paint<StarPainter>(*icon))
            star->m_radius = kIconRadius;
    }
    if (GameObject* icon = FindChild(root, "icon-ball")) {
        if (auto* ball = Paint<BallPainter>(*icon)) {
            ball->m_radius = kIconRadius;
            ball->m_skin = kIconBallSkin;
        }
    }
    // Shown while the ball is at the home, which may stand at the level's border.
    if (GameObject* shut = FindChild(root, "text-shut")) {
        // This must come before PaintDetails, which would give the same text a plain label. Once
        // painted here it is skipped there, and the label keeps its view setting.
        if (auto* label = Paint<LabelPainter>(*shut))
            label->m_keepInView = true;
    }
}

void SavePointSetup(GameObject& root, World) {
    GameObject* off = FindChild(root, "off");
    GameObject* on = FindChild(root, "on");
    // Without either child the root itself is painted in the off look. With one or both, each
    // child gets its own fixed look and the root gets no painter here.
    if (!off && !on) {
        Paint<SavePointPainter>(root, false);
        return;
    }
    if (off)
        Paint<SavePointPainter>(*off, false);
    if (on)
        Paint<SavePointPainter>(*on, true);
}

void AdsSetup(GameObject& root, World) {
    auto* painter = Paint<PickupPainter>(Graphic(root), PickupKind::Heart, true);
    if (!painter)
        return;
    // The kind is read from the pickup when the painter asks, so a type that is set after the art
    // was attached still counts. A missing component falls back to the heart, the same kind the
    // painter starts with.
    painter->SetKindSource([ads = ComponentRef<ObjectAds>(root.GetComponent<ObjectAds>())] {
        const ObjectAds* pickup = ads.get();
        if (!pickup)
            return PickupKind::Heart;
        switch (pickup->m_spriteType) {
            case ObjectAds::Type::Coin:
                return PickupKind::CoinBag;
            case ObjectAds::Type::Magnet:
                return PickupKind::Magnet;
            case ObjectAds::Type::Heart:
                break;
        }
        // Reached for the heart and for a value outside the listed types, so the function returns
        // a kind in every case.
        return PickupKind::Heart;
    });
}

// Paints the named child of the root, if it has one.
template <typename T, typename... Args>
void PaintChild(GameObject& root, std::string_view name, Args&&... args) {
    // A missing child is no error, which lets one setup serve objects with different parts, as
    // DoorSetup does.
    if (GameObject* child = FindChild(root, name))
        Paint<T>(*child, std::forward<Args>(args)...);
}

void FlaxFallSetup(GameObject& root, World) {
    PaintChild<FlaxFallPainter>(root, "render");
    // The death effect sits on the tip's own component, not on the root, so it is wrapped there.
    // The spike is drawn by the child named "render".
    if (GameObject* tip = FindChild(root, "tip")) {
        if (auto* child = tip->GetComponent<ObjectFlaxFallChild>())
            child->m_effectDead = WithArt("EffectDead", std::move(child->m_effectDead));
    }
}

// A monster drawn by `Painter` on its root, whose death effect and bullets get their art as
// they are built.
template <typename Monster, typename Painter, typename... Args>
void MonsterSetup(GameObject& root, Args... args) {
    // The painter is added before the component is looked up, so a root without the monster
    // component is still drawn; it only goes without art for its effect and bullets.
    Paint<Painter>(root, args...);
    auto* monster = root.GetComponent<Monster>();
    if (!monster)
        return;
    // Decided when the template is compiled: for a monster type without this field the line is
    // dropped, so such types can use the same setup.
    if constexpr (requires { monster->m_effectDead; })
        monster->m_effectDead = WithArt("EffectDead", std::move(monster->m_effectDead));
    // This also holds when Monster is MonsterShooter itself, as in the ObjectMonsterFire entry.
    // Types with bullets but another base must wrap them on their own.
    if constexpr (std::is_base_of_v<MonsterShooter, Monster>)
        monster->m_bullet = WithArt("ObjectMonsterFireBullet", std::move(monster->m_bullet));
}

// A boss with its HUD portrait, its weak spot, its landing marker (which leaves the boss when it
// wakes) and its bullets.
template <typename Boss>
void BossSetup(GameObject& root, BossKind kind) {
    // Adds the body painter and wraps the death effect if the boss type has one; what follows is
    // particular to bosses.
    MonsterSetup<Boss, BossPainter>(root, kind);
    auto* boss = root.GetComponent<Boss>();
    if (!boss)
        return;
    // The boss keeps the address and not a copy, so the object that Portrait returns must outlive
    // every boss.
    boss->m_avatar = &BossPainter::Portrait(kind);
    // Painted through the boss's own pointer rather than by a child's name, so it works wherever
    // the mark hangs in the tree. The alert below is handled in the same way.
    if (boss->m_effectStun)
        Paint<BossMarkPainter>(*boss->m_effectStun, BossMark::WeakSpot);
    // The alert and the bullets are touched for this boss type only; for other types the block is
    // not compiled, so they need no such fields.
    if constexpr (std::is_same_v<Boss, ObjectBoss2>) {
        if (boss->m_alert)
            Paint<BossMarkPainter>(*boss->m_alert, BossMark::Alert);
        boss->m_bullet = WithArt("ObjectMonsterFireBullet", std::move(boss->m_bullet));
    }
}

void SawSetup(GameObject& root, World) {
    // The rail is drawn on the root and the blade on its child, so the two can move apart.
    Paint<SawRailPainter>(root);
    if (GameObject* blade = FindChild(root, "blade"))
        Paint<SawBladePainter>(*blade);
}

void LeverSetup(GameObject& root, World) {
    PaintChild<LeverPainter>(root, "base", LeverPainter::Part::Base);
    PaintChild<LeverPainter>(root, "arm", LeverPainter::Part::Arm);
    PaintChild<LeverPainter>(root, "icon", LeverPainter::Part::Icon);
}

void PressPlateSetup(GameObject& root, World) {
    Paint<PressPlatePainter>(root, PressPlatePainter::Part::Tray);
    PaintChild<PressPlatePainter>(root, "button", PressPlatePainter::Part::Button);
}

// Serves both kinds of door. Only the children that are present get a painter, so the slab and the
// two halves need no test of the door's class.
void DoorSetup(GameObject& root, World) {
    PaintChild<DoorPainter>(root, "door", DoorPainter::Part::Slab);
    PaintChild<DoorPainter>(root, "top", DoorPainter::Part::TopHalf);
    PaintChild<DoorPainter>(root, "bot", DoorPainter::Part::BottomHalf);
    PaintChild<DoorPainter>(root, "frame", DoorPainter::Part::Frame);
}

void ElevatorSetup(GameObject& root, World) {
    // Here the root is the shaft and the child "floor" the platform. The path elevator has no
    // shaft, so its table entry puts the platform painter on the root.
    Paint<ElevatorPainter>(root, ElevatorPainter::Part::Shaft);
    PaintChild<ElevatorPainter>(root, "floor", ElevatorPainter::Part::Platform);
}

void MirrorSetup(GameObject& root, World) {
    PaintChild<MirrorPainter>(root, "mount", MirrorPainter::Part::Mount);
    PaintChild<MirrorPainter>(root, "mirror", MirrorPainter::Part::Glass);
}

void IslandSetup(GameObject& root, World) {
    constexpr std::pair<const char*, Season> kLooks[] = {{"spring", Season::Spring},
                                                         {"summer", Season::Summer},
                                                         {"autumn", Season::Autumn},
                                                         {"winter", Season::Winter}};
    // Every season found is painted, each on its own child; no season is chosen here.
    for (const auto& [name, season] : kLooks) {
        if (GameObject* look = FindChild(root, name))
            Paint<IslandPainter>(*look, season);
    }
}

void CarSetup(GameObject& root, World) {
    // The track is painted first and does not depend on the cart, so a car without a "truckle"
    // child still shows its line.
    PaintChild<TrackPainter>(root, "line");
    GameObject* truckle = FindChild(root, "truckle");
    if (!truckle)
        return;
    Paint<CartPainter>(*truckle, CartPainter::Part::Bed);
    for (const char* wheel : {"wheel-left", "wheel-right"}) {
        // The wheels are children of the cart, so the search starts there; from the root they
        // would not be found.
        if (GameObject* found = FindChild(*truckle, wheel))
            Paint<CartPainter>(*found, CartPainter::Part::Wheel);
    }
}

using ArtSetup = std::function<void(GameObject& root, World world)>;

// Class name → how its objects are drawn.
const std::map<std::string, ArtSetup, std::less<>>& Table() {
    // Built on the first call and shared by all later ones. A name must match its key exactly, or
    // the object gets only the effects and labels of PaintDetails. To add a class, add an entry
    // here; if it builds objects later, wrap their prefabs with WithArt as well.
    static const std::map<std::string, ArtSetup, std::less<>> table = {
        {"Terrain", [](GameObject& root, World world) { Paint<TerrainPainter>(root, world); }},
        {"Background",
         [](GameObject& root, World world) { Paint<BackgroundPainter>(root, world); }},
        {"Ball", BallSetup},
        {"EffectDead", [](GameObject& root, World) { Paint<DeadEffectPainter>(root); }},
        {"EffectJump", [](GameObject& root, World) { Paint<DustEffectPainter>(root); }},
        {"ObjectHome", HomeSetup},
        {"ObjectSavePoint", SavePointSetup},
        {"ObjectStar", [](GameObject& root, World) { Paint<StarPainter>(Graphic(root)); }},
        {"ObjectCoin", [](GameObject& root, World) { Paint<CoinPainter>(Graphic(root)); }},
        {"ObjectKey",
         [](GameObject& root, World) { Paint<KeyPainter>(Graphic(root), KeyKind::Door); }},
        {"ObjectKeySpecial",
         [](GameObject& root, World) { Paint<KeyPainter>(Graphic(root), KeyKind::Treasure); }},
        {"ObjectAds", AdsSetup},
        {"ObjectAdsFree",
         [](GameObject& root, World) {
             Paint<PickupPainter>(Graphic(root), PickupKind::Heart, false);
         }},
        {"ObjectAdsSkin",
         [](GameObject& root, World) {
             Paint<PickupPainter>(Graphic(root), PickupKind::SkinToken, true);
         }},
        {"ObjectBall", [](GameObject& root, World) { Paint<TrappedBallPainter>(Graphic(root)); }},
        {"ObjectSwitch", LeverSetup},
        {"ObjectSwitchPress", PressPlateSetup},
        {"ObjectDoor", DoorSetup},
        {"ObjectDoorKey", DoorSetup},
        {"ObjectElevator", ElevatorSetup},
        {"ObjectElevatorPath",
         [](GameObject& root, World) {
             Paint<ElevatorPainter>(root, ElevatorPainter::Part::Platform);
         }},
        {"ObjectMirror", MirrorSetup},
        {"ObjectLaserProjecter",
         [](GameObject& root, World) { Paint<LaserPainter>(root, LaserPainter::Part::Projector); }},
        {"ObjectLaserReceiver",
         [](GameObject& root, World) {
             Paint<LaserPainter>(Graphic(root), LaserPainter::Part::Receiver);
         }},
        {"ObjectHint",
         [](GameObject& root, World) {
             if (GameObject* hint = FindChild(root, "hint"))
                 Paint<HintPainter>(*hint);
         }},
        {"ObjectCloud", [](GameObject& root, World) { Paint<CloudPainter>(Graphic(root)); }},
        {"ObjectSprings", [](GameObject& root, World) { Paint<SpringPainter>(Graphic(root)); }},
        {"ObjectBox", [](GameObject& root, World) { Paint<BoxPainter>(root); }},
        {"ObjecPillar", [](GameObject& root, World) { Paint<PillarPainter>(root); }},
        {"ObjectFlax", [](GameObject& root, World) { PaintChild<FlaxPainter>(root, "item"); }},
        {"ObjectFlaxFall", FlaxFallSetup},
        {"ObjectTeleport", [](GameObject& root, World) { Paint<TeleportPainter>(Graphic(root)); }},
        {"ObjectMonsterFly1",
         [](GameObject& root, World) {
             // The bee goes through MonsterSetup because its component is needed to wrap its
             // prefabs. The bat's entry below only adds a painter.
             MonsterSetup<ObjectMonsterFly1, FlyerPainter>(root, FlyerKind::Bee);
         }},
        {"ObjectMonsterFly2",
         [](GameObject& root, World) { Paint<FlyerPainter>(root, FlyerKind::Bat); }},
        {"ObjectMonsterFly3",
         [](GameObject& root, World) {
             MonsterSetup<ObjectMonsterFly3, FlyerPainter>(root, FlyerKind::Gunner);
         }},
        {"ObjectMonsterFire",
         [](GameObject& root, World) { MonsterSetup<MonsterShooter, ShooterPainter>(root); }},
        {"ObjectMonsterFireBullet", [](GameObject& root, World) { Paint<BulletPainter>(root); }},
        {"ObjectMonsterMoveFlat",
         [](GameObject& root, World) { MonsterSetup<ObjectMonsterMoveFlat, WalkerPainter>(root); }},
        {"ObjectMonsterMoveUpDown",
         [](GameObject& root, World) { Paint<HangingMonsterPainter>(root); }},
        {"ObjectMonsterFollow", [](GameObject& root, World) { Paint<FollowerPainter>(root); }},
        {"ObjectMonsterStatic", [](GameObject& root, World) { Paint<SpikyMonsterPainter>(root); }},
        {"ObjectSaw", SawSetup},
        {"ObjectMace", [](GameObject& root, World) { Paint<MacePainter>(root); }},
        {"ObjectIsland", IslandSetup},
        {"ObjectCar", CarSetup},
        {"ObjectBoss1",
         [](GameObject& root, World) { BossSetup<ObjectBoss1>(root, BossKind::Brute); }},
        {"ObjectBoss2",
         [](GameObject& root, World) { BossSetup<ObjectBoss2>(root, BossKind::Gunner); }},
    };
    return table;
}

// Effects and labels anywhere below the root.
void PaintDetails(GameObject& object) {
    // An object named "effect" that also has a text gets the burst and no label, because the
    // second Paint finds the first painter.
    if (object.name() == "effect")
        Paint<CollectEffectPainter>(object);
    if (object.GetComponent<ui::Text>())
        Paint<LabelPainter>(object);
    // Visits the whole tree as it stands now; children added later are not reached.
    for (Transform* child : object.transform().children())
        PaintDetails(child->gameObject());
}

}  // namespace

void AttachArt(const std::string& className, GameObject& root, World world) {
    const auto& table = Table();
    // An unknown class name is not an error: the setup is skipped and the walk below still runs.
    if (const auto found = table.find(className); found != table.end())
        found->second(root, world);
    PaintDetails(root);
}

}  // namespace bopli
