#pragma once

#include <optional>

#include "engine/core/Affine2.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"

namespace bopli {

// How a world-space renderer meets the SpriteMask above it.
enum class SpriteMaskInteraction { None, VisibleInsideMask };

// A component that draws its object every frame. Before Draw, the render system sets the
// list's state from the object: its world transform (position, rotation, lossy scale), z as
// depth, its sorting layer and order, and its layer for camera culling. Screen-space renderers
// (UI) draw after every camera, with the transform read in pixels from the top left (y down)
// and no depth. Only active, enabled renderers draw; Draw must not change the scene.
class Renderer : public Component {
public:
    int sortingLayer() const { return m_sortingLayer; }
    int orderInLayer() const { return m_orderInLayer; }
    void SetSorting(int sortingLayer, int orderInLayer) {
        m_sortingLayer = sortingLayer;
        m_orderInLayer = orderInLayer;
    }
    DrawSpace space() const { return m_space; }
    void SetSpace(DrawSpace space) { m_space = space; }
    // VisibleInsideMask: drawn only inside the nearest SpriteMask on its object or a parent,
    // and not at all without one.
    SpriteMaskInteraction maskInteraction() const { return m_maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { m_maskInteraction = interaction; }

    virtual void Draw(DrawList& list, const RenderContext& context) = 0;
    // The world area drawn, when known: outside every camera's view, Draw is skipped.
    virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }

    // The transform the render system draws with.
    Affine2 LocalToWorld() const;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

private:
    int m_sortingLayer = 0;
    int m_orderInLayer = 0;
    DrawSpace m_space = DrawSpace::World;
    SpriteMaskInteraction m_maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace bopli
