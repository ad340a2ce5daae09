/*
 * Draws one of two elevator parts, picked by m_part: the shaft from the ObjectElevator's height
 * and floor, or the platform from the object's own solid box. Both get their width through
 * SolidSize, so rails and deck match the colliders. Sizes are read again at each paint and not
 * stored.
 */
#include "game/render/ElevatorPainter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/objects/ObjectElevator.h"
#include "game/render/ArtStyle.h"
#include "game/render/MachineArt.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {

constexpr Color kRail = Color::Hex(0x6E7C91);

// The size of the object's solid box, or none.
Vector2 SolidSize(const GameObject& object) {
    // The first box that isn't a trigger wins. With none, the zero size makes DrawPlatform draw
    // nothing.
    for (const BoxCollider2D* box : object.GetComponents<BoxCollider2D>()) {
        if (!box->isTrigger())
            return box->size();
    }
    return {};
}

void DrawShaft(DrawList& list, const ObjectElevator& elevator) {
    if (!elevator.m_floor)
        return;
    const float halfWidth = SolidSize(*elevator.m_floor).x / 2;
    const float top = elevator.m_height + 0.1f;
    // With a floor 2 wide, the rails stand at x -0.9 and 0.9, just inside its edges.
    for (float x : {-halfWidth + 0.1f, halfWidth - 0.1f}) {
        const Vector2 rail[] = {{x, 0.3f}, {x, top}};
        art::Tube(list, rail, 0.12f, kRail);
    }
    const Vector2 beam[] = {{-halfWidth, top}, {halfWidth, top}};
    art::Tube(list, beam, 0.2f, art::kMetalDark);
    art::Circle(list, {0, top}, 0.22f, art::kBrass);
    art::Bolt(list, {0, top});
    // The lower end is the floor's local y, so the cable shortens as the floor rises.
    const Vector2 cable[] = {{0, top}, {0, elevator.m_floor->transform().localPosition().y}};
    list.StrokePolyline(cable, {.width = 0.04f, .color = art::kInk});
}

void DrawPlatform(DrawList& list, Vector2 size) {
    if (size.x <= 0)
        return;
    const Rect deck{-size.x / 2, -size.y / 2, size.x, size.y};
    art::Plate(list, deck, art::kMetal, 0.08f);
    art::HazardStripes(
        list, {deck.x + 0.12f, deck.y + deck.height - 0.16f, deck.width - 0.24f, 0.1f}, 0.16f);
    art::CornerBolts(list, {deck.x, deck.y, deck.width, deck.height - 0.1f}, 0.12f);
}

}  // namespace

ElevatorPainter::ElevatorPainter(Part part) : m_part(part) {
    // The order is picked once here, so changing m_part later leaves the old order in place.
    SetSorting(SortingLayers::Objects, m_part == Part::Shaft ? -5 : 2);
}

void ElevatorPainter::Paint(DrawList& list, const RenderContext&) {
    if (m_part == Part::Platform) {
        DrawPlatform(list, SolidSize(gameObject()));
    } else if (const auto* elevator = gameObject().GetComponent<ObjectElevator>()) {
        DrawShaft(list, *elevator);
    }
}

}  // namespace bopli
