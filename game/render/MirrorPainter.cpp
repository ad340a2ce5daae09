/*
 * Draws a mirror as two parts chosen by m_part: a bent bracket, and the framed glass with its
 * pivot bolt. As they are separate painters, the glass can turn on its own object while the
 * bracket stays still.
 */
#include "game/render/MirrorPainter.h"

#include "game/render/ArtStyle.h"
#include "game/render/MachineArt.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr Color kGlass = Color::Hex(0xBFE8FF);
constexpr float kHalfLength = 0.8f;
}  // namespace

MirrorPainter::MirrorPainter(Part part) : m_part(part) {
    // Keeps the glass in front of its mount.
    SetSorting(SortingLayers::Objects, m_part == Part::Mount ? 6 : 7);
    SetLocalBounds({-1, -1, 2, 2});
}

void MirrorPainter::Paint(DrawList& list, const RenderContext&) {
    if (m_part == Part::Mount) {
        const Vector2 bracket[] = {{-0.25f, -0.45f}, {0, 0}, {0.25f, -0.45f}};
        art::Tube(list, bracket, 0.1f, art::kMetalDark);
        return;
    }
    art::Plate(list, {-kHalfLength, -0.08f, 2 * kHalfLength, 0.16f}, art::kBrass, 0.06f);
    // Smaller than the plate, 1.48 by 0.08 against 1.6 by 0.16, so a brass rim stays visible.
    list.FillRect({-kHalfLength + 0.06f, -0.04f, 2 * kHalfLength - 0.12f, 0.08f}, kGlass);
    for (float x : {-0.45f, 0.1f}) {  // sheen
        const Vector2 glint[] = {{x, -0.04f}, {x + 0.12f, 0.04f}};
        list.StrokePolyline(glint, {.width = 0.03f, .color = art::kWhite});
    }
    art::Circle(list, {0, 0}, 0.09f, art::kMetalDark);
    art::Bolt(list, {0, 0});
}

}  // namespace bopli
