/*
 * Draws one of the two parts of a pressure plate, chosen by m_part. The tray is fixed art, while
 * the button looks up its switch at every paint and takes its colour from the switch's state, so
 * no state is kept here.
 */
#include "game/render/PressPlatePainter.h"

#include "engine/core/GameObject.h"
#include "game/objects/ObjectSwitchPress.h"
#include "game/render/ArtStyle.h"
#include "game/render/MachineArt.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr float kHalfWidth = 0.8f;
constexpr Color kUp = Color::Hex(0xFFA53F);
}  // namespace

PressPlatePainter::PressPlatePainter(Part part) : m_part(part) {
    // The tray sorts in front of the button. The order is set once from the constructor's part;
    // changing m_part afterwards changes the drawing but not the order.
    SetSorting(SortingLayers::Objects, m_part == Part::Tray ? 1 : 0);
    SetLocalBounds({-1.2f, -0.4f, 2.4f, 0.9f});
}

void PressPlatePainter::Paint(DrawList& list, const RenderContext&) {
    if (m_part == Part::Tray) {
        // The rim in front of the button, so that it sinks into the tray.
        art::Plate(list, {-kHalfWidth - 0.15f, -0.1f, 2 * kHalfWidth + 0.3f, 0.2f}, art::kMetalDark,
                   0.06f);
        art::Bolt(list, {-kHalfWidth, 0});
        art::Bolt(list, {kHalfWidth, 0});
        return;
    }
    const auto* plate = gameObject().GetComponentInParent<ObjectSwitchPress>();
    // With no switch among the parents the button is drawn as up.
    const bool on = plate && plate->m_on;
    art::Plate(list, {-kHalfWidth + 0.05f, -0.1f, 2 * kHalfWidth - 0.1f, 0.2f},
               on ? art::kLampOn : kUp, 0.06f);
    const Vector2 arrow[] = {{-0.14f, 0.05f}, {0, -0.04f}, {0.14f, 0.05f}};
    list.StrokePolyline(arrow,
                        {.width = 0.05f, .color = art::Shade(on ? art::kLampOn : kUp, 0.4f)});
}

}  // namespace bopli
