/*
 * Draws the moving pieces of a door and the fixed frame around it, with one painter instance per
 * piece. The doorway rectangle comes from the SpriteMask found on the object or above it, so mask
 * and artwork share one size. The slab and frame are drawn straight in that rectangle, while each
 * half is drawn around its own origin and relies on its object for its place.
 */
#include "game/render/DoorPainter.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteMask.h"
#include "game/render/ArtStyle.h"
#include "game/render/MachineArt.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {

constexpr Color kSlab = Color::Hex(0x7D8FC9);
constexpr Color kKeyDoor = Color::Hex(0xB07A4A);
constexpr float kPost = 0.22f;

void DrawSlab(DrawList& list, Rect door) {
    art::Plate(list, door, kSlab, 0.06f);
    for (int i = 1; i < 4; ++i) {  // panel seams
        const float y = door.y + door.height * i / 4;
        const Vector2 seam[] = {{door.x + 0.1f, y}, {door.x + door.width - 0.1f, y}};
        list.StrokePolyline(seam, {.width = 0.04f, .color = art::Shade(kSlab, 0.3f)});
    }
    art::CornerBolts(list, door);
    art::HazardStripes(list, {door.x + 0.05f, door.y + 0.05f, door.width - 0.1f, 0.22f});
}

// A half centred on its origin, its meeting edge below it (`direction` +1, the top half) or
// above it (-1).
void DrawHalf(DrawList& list, float width, float height, float direction) {
    const Rect half{-width / 2, -height / 2, width, height};
    art::Plate(list, half, kKeyDoor, 0.06f);
    const float x = width / 2 - 0.12f;
    // Bolt rows start 0.4 above the bottom and repeat every 0.5, stopping 0.1 short of the top. A
    // half 1.2 high gets two, at -0.2 and 0.3.
    for (float y = -height / 2 + 0.4f; y < height / 2 - 0.1f; y += 0.5f) {
        art::Bolt(list, {-x, y});
        art::Bolt(list, {x, y});
    }
    // The lock: a golden plate split between the halves.
    const float edge = -direction * height / 2;
    const Rect lock{-0.26f, direction > 0 ? edge : edge - 0.3f, 0.52f, 0.3f};
    art::Plate(list, lock, art::kGold, 0.05f);
    if (direction > 0)
        art::Circle(list, {0, edge + 0.12f}, 0.07f, art::kInk);
    else
        list.FillRect({-0.03f, edge - 0.2f, 0.06f, 0.17f}, art::kInk);
}

void DrawFrame(DrawList& list, Rect doorway) {
    const float top = doorway.y + doorway.height;
    for (float x : {doorway.x - kPost / 2, doorway.x + doorway.width + kPost / 2})
        art::Plate(list, {x - kPost / 2, doorway.y - 0.1f, kPost, doorway.height + 0.1f},
                   art::kMetalDark, 0.05f);
    // The lintel reaches 0.1 past each post and dips 0.05 below the doorway's top, covering the
    // post ends.
    const Rect lintel{doorway.x - kPost - 0.1f, top - 0.05f, doorway.width + 2 * kPost + 0.2f,
                      0.35f};
    art::Plate(list, lintel, art::kMetal, 0.08f);
    art::CornerBolts(list, lintel, 0.1f);
}

}  // namespace

DoorPainter::DoorPainter(Part part) : m_part(part) {
    SetSorting(SortingLayers::Objects, m_part == Part::Frame ? 5 : 4);
    // The frame lies outside the doorway, so masking would hide it. Sorting and masking are set
    // only here: assigning m_part later changes what is drawn but neither of these.
    if (m_part != Part::Frame)
        SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
}

void DoorPainter::Paint(DrawList& list, const RenderContext&) {
    const auto* mask = gameObject().GetComponentInParent<SpriteMask>();
    // Without a mask there is no doorway size, so nothing is drawn.
    if (!mask)
        return;
    const Rect doorway = mask->rect();  // in the door's space; its parts start at its origin
    switch (m_part) {
        case Part::Slab:
            DrawSlab(list, doorway);
            break;
        case Part::TopHalf:
            DrawHalf(list, doorway.width, doorway.height / 2, 1);
            break;
        case Part::BottomHalf:
            DrawHalf(list, doorway.width, doorway.height / 2, -1);
            break;
        case Part::Frame:
            DrawFrame(list, doorway);
            break;
    }
}

}  // namespace bopli
