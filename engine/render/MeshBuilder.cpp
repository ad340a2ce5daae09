/*
 * Gathers geometry into batches that refer to ranges of shared index and outline arrays.
 */
#include "engine/render/MeshBuilder.h"

namespace bopli {

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    auto& batches = m_out.batches;
    // Triangles after an outline open a new batch even if texture and clip match, which keeps
    // batches in the order things were added.
    if (batches.empty() || batches.back().outlineCount != 0 ||
        batches.back().texture != m_texture || batches.back().clip != m_clip) {
        const auto first = static_cast<uint32_t>(m_out.indices.size());
        batches.push_back({m_texture, m_clip, first, 0, 0, 0, {}});
    }
    m_out.indices.insert(m_out.indices.end(), {a, b, c});
    batches.back().indexCount += 3;
}

void MeshBuilder::AddOutline(std::span<const Vector2> points, Color32 color) {
    if (points.size() < 3)
        return;
    DrawBatch batch;
    batch.clip = m_clip;
    batch.firstIndex = static_cast<uint32_t>(m_out.indices.size());
    // Taken before the points are appended, so it is the index of this outline's first point.
    batch.firstOutlinePoint = static_cast<uint32_t>(m_out.outlinePoints.size());
    batch.outlineCount = static_cast<uint32_t>(points.size());
    batch.outlineColor = color;
    m_out.outlinePoints.insert(m_out.outlinePoints.end(), points.begin(), points.end());
    m_out.batches.push_back(std::move(batch));
}

}  // namespace bopli
