/*
 * Draws the two bosses as layered vector shapes, with the pose name and progress choosing how the
 * figure deforms. PaintBody turns the pose into one scale, tilt and tint, lays the ground shadow,
 * then hands over to PaintBrute or PaintGunner inside that transform. Those two draw back to front
 * in unscaled body units and finish with the face, whose mood they pick from the same pose name.
 * Portrait runs the same body code into an off-screen picture, so a change to either figure also
 * shows in its portrait.
 */
#include "game/render/BossPainter.h"

#include <cmath>
#include <map>

#include "engine/render/RasterRenderBackend.h"
#include "game/objects/ObjectBoss.h"
#include "game/objects/ObjectBoss2.h"
#include "game/render/ArtStyle.h"

namespace bopli {

namespace {

constexpr Color kBrute = Color::Hex(0x7A4FD6);
constexpr Color kGunner = Color::Hex(0xD2453A);
constexpr Color kHorn = Color::Hex(0xF3E2B8);
constexpr Color kArmour = Color::Hex(0x5B6C82);
constexpr Color kFlash = Color::Hex(0xFFFFFF);
constexpr Color kMuzzleFire = Color::Hex(0xFFB13B);

// The two jump clips go by different names, so both have to match here for the squash and the
// attack face to apply.
bool IsJump(std::string_view name) {
    return name == "jump_1" || name == ObjectBoss2::ANIM_JUMP;
}

}  // namespace

BossPainter::BossPainter(BossKind kind)
    : MonsterPainter({-1.8f, -0.3f, 3.6f, 3.4f}), m_kind(kind) {}

const Sprite& BossPainter::Portrait(BossKind kind) {
    // Map entries stay in place when others are added, so a reference handed out for one kind
    // stays valid after the other kind is painted.
    static std::map<BossKind, Sprite> portraits;
    if (const auto found = portraits.find(kind); found != portraits.end())
        return found->second;
    constexpr float size = kPortraitSize;
    // At 64 pixels for 3.1 units, one unit is about 20.6 pixels. The feet land near y = 59.5 and
    // the Brute's horn tips at 2.55 units near y = 7, just inside the picture.
    constexpr float unitsAcross = 3.1f;  // the body and horns; the fists may be cut
    DrawList list;
    list.SetSpace(DrawSpace::Screen);
    // World units with y up onto pixels with y down, the feet near the bottom edge.
    list.PushTransform(Affine2::Translation({size / 2, size * 0.93f}) *
                       Affine2::Scale({size / unitsAcross, -size / unitsAcross}));
    Look look;
    look.pose.name = ObjectBoss::ANIM_IDLE;
    BossPainter(kind).PaintBody(list, look);
    list.PopTransform();
    auto image = std::make_shared<const Image>(RasterRenderBackend::Picture(size, size, list));
    return portraits[kind] = Sprite{std::move(image), {0, 0, size, size}};
}

Vector2 BossPainter::JumpScale(float p) {
    // The crouch deepens linearly: p = 0.06 gives {1.075, 0.9} and p = 0.12 gives {1.15, 0.8}.
    // After that the scale switches at once to the airborne stretch.
    if (p < 0.12f)  // crouch
        return {1 + 0.15f * p / 0.12f, 1 - 0.2f * p / 0.12f};
    // The landing starts at its strongest, about {1.2, 0.78} just past p = 0.9, and eases back to
    // {1, 1} at p = 1, so the clip ends in the unscaled shape.
    if (p > 0.9f)  // land
        return {1 + 0.2f * (1 - p) / 0.1f, 1 - 0.22f * (1 - p) / 0.1f};
    return {0.92f, 1.1f};  // stretched in the air
}

void BossPainter::PaintBody(DrawList& list, const Look& look) {
    const std::string_view name = look.pose.name;
    Vector2 scale{1, 1};
    float tilt = 0;
    Color tint = m_kind == BossKind::Brute ? kBrute : kGunner;
    if (name == ObjectBoss::ANIM_IDLE) {
        // One breath takes 1.2 of track time. Width and height move in opposite directions: at 0.3
        // the sine is 1 and the scale is {1.02, 0.97}.
        const float breath = std::sin(look.pose.trackTime * 2 * kPi / 1.2f);
        scale = {1 + 0.02f * breath, 1 - 0.03f * breath};
    } else if (IsJump(name)) {
        scale = JumpScale(look.pose.progress);
    } else if (name == ObjectBoss::ANIM_STUN) {
        tilt = 8 * std::sin(look.pose.trackTime * 2 * kPi / 0.8f);
        scale = {1.05f, 0.92f};
    } else if (name == ObjectBoss::ANIM_HIT) {
        // The half sine is 0 at both ends of the clip and 1 in the middle, so the boss enters and
        // leaves the hit undeformed. At progress 0.5 the scale is {1.25, 0.7} and the tint is
        // mixed 0.7 towards white.
        const float flinch = std::sin(look.pose.progress * kPi);
        scale = {1 + 0.25f * flinch, 1 - 0.3f * flinch};
        tint = Color::Mix(tint, kFlash, 0.7f * flinch);
    }
    // Drawn before the transform is pushed, so the shadow stays flat on the ground while the body
    // tilts; only its width follows the squash. Scaling about the origin keeps the feet in place.
    art::GroundShadow(list, {0, 0.02f}, {1.3f * scale.x, 0.18f});
    list.PushTransform(Affine2::TRS({0, 0}, tilt, scale));
    if (m_kind == BossKind::Brute)
        PaintBrute(list, look, tint);
    else
        PaintGunner(list, look, tint);
    list.PopTransform();
}

void BossPainter::PaintBrute(DrawList& list, const Look& look, Color tint) {
    for (float side : {-1.0f, 1.0f}) {  // feet and fists
        art::Ellipse(list, {side * 0.7f, 0.15f}, {0.38f, 0.18f}, art::Shade(tint, 0.25f), true);
        art::Circle(list, {side * 1.25f, 0.65f}, 0.32f, art::Shade(tint, 0.15f), true);
    }
    // The body comes after the feet and fists, so it covers their inner parts, and before the
    // horns, whose bases at y = 1.7 to 1.8 overlap its top edge at 1.9.
    const auto body = art::RoundedRectPoints({-1.2f, 0.1f, 2.4f, 1.8f}, 0.7f);
    art::FillLit(list, body, tint, art::Shade(tint, 0.3f));
    art::Outline(list, body);
    art::Ellipse(list, {0, 0.7f}, {0.7f, 0.45f}, art::Shade(tint, -0.25f));  // belly
    for (float side : {-1.0f, 1.0f}) {                                       // horns
        const Vector2 horn[] = {{side * 0.55f, 1.8f}, {side * 1.05f, 2.55f}, {side * 0.85f, 1.7f}};
        art::Shape(list, horn, kHorn, false);
    }
    art::Gloss(list, {-0.5f, 1.55f}, {0.35f, 0.14f});
    // The look is const, so gaze and mood are changed on a copy. In poses not named below, the
    // mood that came with the look is kept.
    MonsterFace face = look.face;
    face.gaze = {-0.6f, 0};
    if (look.pose.name == ObjectBoss::ANIM_STUN || look.pose.name == ObjectBoss::ANIM_HIT)
        face.mood = MonsterMood::Dead;
    else if (IsJump(look.pose.name))
        face.mood = MonsterMood::Attack;
    face.Draw(list, {-0.1f, 1.3f}, 0.7f);
}

void BossPainter::PaintGunner(DrawList& list, const Look& look, Color tint) {
    const bool attacking = look.pose.name == ObjectBoss2::ANIM_ATTACK;
    const float p = look.pose.progress;
    // The recoil pushes the cannon towards +x, away from the muzzle side. It starts at p = 0.55,
    // peaks at 0.25 units at p = 0.775 and returns to 0 at p = 1, so the arm ends where it began.
    const float kick = attacking && p > 0.55f ? 0.25f * std::sin((p - 0.55f) / 0.45f * kPi) : 0;
    for (float side : {-1.0f, 1.0f})
        art::Ellipse(list, {side * 0.55f, 0.15f}, {0.35f, 0.18f}, art::Shade(tint, 0.3f), true);
    const auto body = art::RoundedRectPoints({-1.0f, 0.1f, 2.0f, 2.1f}, 0.6f);
    art::FillLit(list, body, tint, art::Shade(tint, 0.3f));
    art::Outline(list, body);
    const auto plate = art::RoundedRectPoints({-0.75f, 0.35f, 1.5f, 0.8f}, 0.25f, 3);
    art::Shape(list, plate, kArmour, false);  // chest armour
    for (int i = 0; i < 4; ++i) {             // spikes along the back of the head
        // Gives spikes at -0.6, -0.2, 0.2 and 0.6. Their bases at 2.15 sit just under the body's
        // top edge at 2.2, leaving no gap.
        const float x = -0.6f + 0.4f * static_cast<float>(i);
        const Vector2 spike[] = {{x - 0.14f, 2.15f}, {x, 2.6f}, {x + 0.14f, 2.15f}};
        art::Shape(list, spike, kHorn, false);
    }
    // The cannon arm low on the front, along -x, where the muzzle is.
    const auto cannon = art::RoundedRectPoints({-1.5f + kick, 0.32f, 0.9f, 0.36f}, 0.12f, 3);
    art::Shape(list, cannon, art::Shade(kArmour, 0.2f));
    list.FillEllipse({-1.5f + kick, 0.5f}, {0.08f, 0.16f}, art::kInk);
    // The fire appears slightly before the recoil begins and goes out just before its peak. Its
    // position leaves out the kick, so it hangs in place while the cannon slides back.
    if (attacking && p > 0.5f && p < 0.75f)
        list.FillCircle({-1.65f, 0.5f}, 0.28f, kMuzzleFire.WithAlpha(0.85f));
    art::Gloss(list, {-0.45f, 1.85f}, {0.3f, 0.12f});
    MonsterFace face = look.face;
    face.gaze = {-0.7f, attacking ? -0.4f : 0};
    if (look.pose.name == ObjectBoss::ANIM_STUN || look.pose.name == ObjectBoss::ANIM_HIT)
        face.mood = MonsterMood::Dead;
    else if (attacking || IsJump(look.pose.name))
        face.mood = MonsterMood::Attack;
    face.Draw(list, {-0.15f, 1.6f}, 0.6f);
}

}  // namespace bopli
