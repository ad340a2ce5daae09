/*
 * Shared drawing helpers for the machine painters, built on the shapes and colours of ArtStyle.
 * Each call draws straight into the list, so later calls cover earlier ones.
 */
#include "game/render/MachineArt.h"

#include <vector>

#include "game/render/ArtStyle.h"

namespace bopli::art {

void Plate(DrawList& list, Rect rect, Color fill, float radius) {
    const auto outline = RoundedRectPoints(rect, radius, 4);
    Shape(list, outline, fill);
}

void Bolt(DrawList& list, Vector2 centre) {
    list.FillCircle(centre, 0.05f, kInk);
    list.FillCircle(centre + Vector2{-0.012f, 0.012f}, 0.028f, Shade(kSteel, -0.3f));
}

void CornerBolts(DrawList& list, Rect rect, float inset) {
    // The inset should stay below half of each side, or the corners cross over.
    const float x0 = rect.x + inset, x1 = rect.x + rect.width - inset;
    const float y0 = rect.y + inset, y1 = rect.y + rect.height - inset;
    for (Vector2 p : {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x0, y1}, Vector2{x1, y1}})
        Bolt(list, p);
}

void HazardStripes(DrawList& list, Rect rect, float band) {
    list.PushClipRect(rect);
    list.FillRect(rect, kHazard);
    // Stripes lean right by the height of the rect, so the first starts that far to the left to
    // fill the top left corner. The band must be above zero, or the loop would not advance.
    for (float x = rect.x - rect.height; x < rect.x + rect.width; x += 2 * band) {
        const Vector2 stripe[] = {{x, rect.y},
                                  {x + band, rect.y},
                                  {x + band + rect.height, rect.y + rect.height},
                                  {x + rect.height, rect.y + rect.height}};
        list.FillPolygon(stripe, kInk);
    }
    // The clip ends before the outline, which would otherwise lose the part of its line outside
    // the rect.
    list.PopClipRect();
    const auto outline = RoundedRectPoints(rect, 0.02f, 2);
    Outline(list, outline, 0.04f);
}

void Lamp(DrawList& list, Vector2 centre, float radius, bool on) {
    const Color color = on ? kLampOn : kLampOff;
    // The halo goes under the lamp; a 0.07 lamp gets one of radius 0.154.
    if (on)
        list.FillCircle(centre, radius * 2.2f, Color{color.r, color.g, color.b, 0.25f});
    Circle(list, centre, radius, color);
    Gloss(list, centre + Vector2{-0.3f, 0.35f} * radius, Vector2{0.35f, 0.22f} * radius, 0.7f);
}

}  // namespace bopli::art
