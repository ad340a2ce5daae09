#include "engine/render/MeshBuilder.h"

namespace bopli {

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    auto& batches = m_out.batches;
    if (batches.empty() || batches.back().texture != m_texture || batches.back().clip != m_clip) {
        const auto first = static_cast<uint32_t>(m_out.indices.size());
        batches.push_back({m_texture, m_clip, first, 0});
    }
    m_out.indices.insert(m_out.indices.end(), {a, b, c});
    batches.back().indexCount += 3;
}

}  // namespace bopli
