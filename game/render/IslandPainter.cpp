/*
 * Builds an island around m_size, which Start reads once from the parent's box collider. Paint
 * lays down the rock, then the cap over its upper edge, then a highlight and the details, in
 * colours from one row of kLooks. The irregular parts come from art::Hash, fed with just the
 * point's index and a fixed number, so the outline holds still from frame to frame.
 */
#include "game/render/IslandPainter.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
struct SeasonLook {
    Color top, topLight, rock, detail;
};
// The rows follow the order of Season, because Paint uses the enum's value as the index. A new
// season needs its row at the same place.
constexpr SeasonLook kLooks[] = {
    {Color::Hex(0x6FD04B), Color::Hex(0xBDF483), Color::Hex(0xB08A6E), Color::Hex(0xFF8FB8)},
    {Color::Hex(0xF4D27A), Color::Hex(0xFFF0B0), Color::Hex(0xC49A6C), Color::Hex(0x3FB5E8)},
    {Color::Hex(0xF08A3C), Color::Hex(0xFFC27A), Color::Hex(0x9C7358), Color::Hex(0xC94A2A)},
    {Color::Hex(0xF2F7FF), Color::Hex(0xFFFFFF), Color::Hex(0x8E9BB8), Color::Hex(0xA6D8FF)},
};
constexpr float kCap = 0.3f;  // thickness of the top layer
}  // namespace

IslandPainter::IslandPainter(Season season) : m_season(season) {
    SetSorting(SortingLayers::Terrain, 5);
}

void IslandPainter::Start() {
    const Transform* parent = transform().parent();
    // Without a parent, or a box on it, m_size keeps its default of 4 by 1.
    if (const auto* box = parent ? parent->gameObject().GetComponent<BoxCollider2D>() : nullptr)
        m_size = box->size();
    SetLocalBounds({-m_size.x / 2 - 0.3f, -m_size.y / 2 - 1.6f, m_size.x + 0.6f, m_size.y + 2.2f});
}

void IslandPainter::Paint(DrawList& list, const RenderContext&) {
    const SeasonLook& look = kLooks[static_cast<int>(m_season)];
    const float w = m_size.x / 2, h = m_size.y / 2;
    // The rocky underside, tapering below the collider.
    std::vector<Vector2> rock = {{-w, h - kCap}, {-w + 0.1f, -h + 0.1f}};
    // An island 4 wide gets 6 steps. The minimum of 3 keeps at least two hanging points on a
    // narrow one.
    const int steps = std::max(3, static_cast<int>(m_size.x / 0.6f));
    for (int i = 1; i < steps; ++i) {
        const float u = static_cast<float>(i) / steps;
        // The sine is 0 at the sides and 1 in the middle, which makes the rock taper.
        const float depth = std::sin(u * kPi) * (0.5f + 0.7f * art::Hash(i, 21));
        rock.push_back({-w + u * m_size.x, -h - depth});
    }
    rock.push_back({w - 0.1f, -h + 0.1f});
    rock.push_back({w, h - kCap});
    art::Shape(list, art::RoundCorners(rock, 0.08f, 3), look.rock);
    // The top layer with a drip edge.
    std::vector<Vector2> cap = {{-w - 0.08f, h}};
    for (int i = 0; i <= steps * 2; ++i) {
        const float u = static_cast<float>(i) / (steps * 2);
        // Odd points hang 0.08 lower than even ones before the hash is added, which gives the
        // zigzag.
        const float drip = (i % 2 ? 0.1f : 0.02f) + 0.06f * art::Hash(i, 22);
        cap.push_back({-w - 0.08f + u * (m_size.x + 0.16f), h - kCap - drip});
    }
    cap.push_back({w + 0.08f, h});
    art::Shape(list, art::RoundCorners(cap, 0.06f, 3), look.top, false);
    list.StrokeLine({-w + 0.1f, h - 0.06f}, {w - 0.1f, h - 0.06f}, 0.05f, look.topLight);
    // A few season details along the top: flowers, shells, leaves or icicles.
    for (int i = 0; i < steps; ++i) {
        // The half step centres a detail in its slot; slots with a hash below 0.5 stay empty.
        const float x = -w + (i + 0.5f) * m_size.x / steps;
        if (art::Hash(i, 23) < 0.5f)
            continue;
        if (m_season == Season::Winter)
            list.FillPolygon(
                std::vector<Vector2>{
                    {x - 0.06f, h - kCap}, {x + 0.06f, h - kCap}, {x, h - kCap - 0.3f}},
                look.detail);
        else
            art::Circle(list, {x, h + 0.06f}, 0.07f, look.detail);
    }
}

}  // namespace bopli
