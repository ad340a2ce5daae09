/*
 * Draws a lever as three separately sorted parts, one per painter, chosen by m_part. The base and
 * the icon read the on state from the ObjectSwitch above them at each Paint, so they follow the
 * switch without being told. The arm and needle are drawn upright; any tilt comes from the
 * object's transform.
 */
#include "game/render/LeverPainter.h"

#include "engine/core/GameObject.h"
#include "game/objects/ObjectSwitch.h"
#include "game/render/ArtStyle.h"
#include "game/render/MachineArt.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {

constexpr float kLeverArmLength = 1.1f;

// Counts as off when no ObjectSwitch is found.
bool IsOn(const GameObject& part) {
    const auto* lever = part.GetComponentInParent<ObjectSwitch>();
    return lever && lever->m_on;
}

void DrawBase(DrawList& list, bool on) {
    art::GroundShadow(list, {0, 0}, {0.7f, 0.1f});
    auto dome = art::EllipsePoints({0, 0}, {0.55f, 0.42f}, 32, 0);
    // 16 of the 32 steps make 180 degrees, and 16 steps need 17 points; with 16 the dome would
    // lose one corner of its flat side.
    dome.resize(17);  // the upper half
    art::Shape(list, dome, art::kMetal);
    art::Plate(list, {-0.65f, -0.08f, 1.3f, 0.14f}, art::kMetalDark, 0.05f);
    art::Lamp(list, {0.32f, 0.16f}, 0.07f, on);
}

void DrawArm(DrawList& list) {
    const Vector2 shaft[] = {{0, 0}, {0, kLeverArmLength}};
    art::Tube(list, shaft, 0.14f, art::kSteel);
    art::Circle(list, {0, kLeverArmLength}, 0.25f, art::kRed, true);
    art::Gloss(list, {-0.08f, kLeverArmLength + 0.1f}, {0.08f, 0.05f});
    art::Circle(list, {0, 0}, 0.1f, art::kBrass);
}

void DrawIcon(DrawList& list, bool on) {
    art::Circle(list, {0, 0.14f}, 0.13f, art::kCream);
    const Vector2 needle[] = {{0, 0.14f}, {0, 0.25f}};
    list.StrokePolyline(needle, {.width = 0.04f, .color = on ? art::kLampOn : art::kRedDark});
}

}  // namespace

LeverPainter::LeverPainter(Part part) : m_part(part) {
    // Puts the arm behind the base, so the dome covers its foot, and the icon in front of both.
    SetSorting(SortingLayers::Objects, m_part == Part::Arm ? -2 : (m_part == Part::Base ? -1 : 0));
    SetLocalBounds({-1.5f, -0.3f, 3, 1.8f});
}

void LeverPainter::Paint(DrawList& list, const RenderContext&) {
    switch (m_part) {
        case Part::Base:
            DrawBase(list, IsOn(gameObject()));
            break;
        case Part::Arm:
            DrawArm(list);
            break;
        case Part::Icon:
            DrawIcon(list, IsOn(gameObject()));
            break;
    }
}

}  // namespace bopli
