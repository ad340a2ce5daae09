/*
 * Keeps a renderer registered with the RenderSystem while it is enabled, and supplies its world
 * matrix and its sorting and mask fields.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace bopli {

Affine2 Renderer::LocalToWorld() const {
    const Transform& t = transform();
    return Affine2::TRS(t.position().xy(), t.rotation(), t.lossyScale());
}

void Renderer::OnEnable() {
    Engine::Current().System<RenderSystem>().Add(*this);
}

void Renderer::OnDisable() {
    // Looked up with a null check, so disabling does nothing when there is no render system.
    if (auto* system = Engine::Current().FindSystem<RenderSystem>())
        system->Remove(*this);
}

void Renderer::Fields(FieldVisitor& v) {
    v.Field("m_sortingLayer", m_sortingLayer);
    v.Field("m_orderInLayer", m_orderInLayer);
    v.Field("m_maskInteraction", m_maskInteraction);
}

}  // namespace bopli
