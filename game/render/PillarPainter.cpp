/*
 * Draws a stone column with spikes on three sides, fitted to the object's box collider. Start
 * takes the size from the collider once, and Paint derives the spike counts and the column from
 * it, so a later change of the collider is not followed.
 */
#include "game/render/PillarPainter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"
#include "game/render/SpikeArt.h"

namespace bopli {

namespace {
constexpr Color kPillarStone = Color::Hex(0x9B8FB5);
constexpr Color kStoneDark = Color::Hex(0x6E6388);
constexpr float kPillarSpike = 0.2f;  // how far the spikes stand out of the column
}  // namespace

PillarPainter::PillarPainter() {
    SetSorting(SortingLayers::Objects, 5);
}

void PillarPainter::Start() {
    // Without a collider the default size of 0.8 by 3 stays in use.
    if (const auto* box = gameObject().GetComponent<BoxCollider2D>())
        m_size = box->size();
    SetLocalBounds({-m_size.x / 2 - 0.1f, -m_size.y / 2 - 0.1f, m_size.x + 0.2f, m_size.y + 0.2f});
}

void PillarPainter::Paint(DrawList& list, const RenderContext&) {
    const Vector2 h = m_size / 2 - Vector2{kPillarSpike, kPillarSpike};
    // One spike for about 0.35 units of edge, rounded down. At the default size h is (0.2, 1.3),
    // which gives 7 spikes along each side and 1 across the top.
    const int along = std::max(2, static_cast<int>(h.y * 2 / 0.35f));
    const int across = std::max(1, static_cast<int>(h.x * 2 / 0.35f));
    // Each row runs with the column on its right, so that its spikes point outwards.
    SpikeArt::Row(list, {-h.x, -h.y}, {-h.x, h.y}, along, kPillarSpike);
    SpikeArt::Row(list, {h.x, h.y}, {h.x, -h.y}, along, kPillarSpike);
    SpikeArt::Row(list, {-h.x, h.y}, {h.x, h.y}, across, kPillarSpike);
    const auto column =
        art::RoundedRectPoints({-h.x, -h.y - kPillarSpike, 2 * h.x, 2 * h.y + kPillarSpike}, 0.08f);
    // Painted after the spikes, to cover their bases. The column reaches down to the bottom of the
    // box, as no spikes stand there.
    art::Shape(list, column, kPillarStone);
    for (float y = -h.y + 0.4f; y < h.y - 0.1f; y += 0.6f)
        list.StrokeLine({-h.x + 0.08f, y}, {h.x - 0.08f, y + 0.05f}, 0.04f, kStoneDark);
}

}  // namespace bopli
