#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawCommand.h"
#include "engine/render/FillTessellator.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/StrokeTessellator.h"

namespace bopli {

// Turns a sorted frame into batches of textured, clipped triangles in output pixels. Curves
// are split for their size on screen; commands wholly outside the clip are skipped.
class FrameTessellator {
public:
    const Geometry& Build(const RenderFrame& frame);
    // Fills of one colour (polygons, ellipses, rounded rects) come as outlines for a coverage
    // filler instead of feathered triangles.
    void SetOutlineFills(bool on) { m_outlineFills = on; }

private:
    void DrawPass(std::span<const uint32_t> order, const Affine2* view, const IntRect& area,
                  uint32_t cullingMask);
    void Draw(const PolygonFill& shape, const Affine2& toPixels);
    void Draw(const EllipseFill& shape, const Affine2& toPixels);
    void Draw(const ArcStroke& shape, const Affine2& toPixels);
    void Draw(const PolylineStroke& shape, const Affine2& toPixels);
    void Draw(const RoundedRectShape& shape, const Affine2& toPixels);
    void Draw(const ImageQuad& shape, const Affine2& toPixels);
    void Draw(const ImagePolygon& shape, const Affine2& toPixels);
    void Draw(const TextRun& shape, const Affine2& toPixels);
    void Draw(const ClipPush& shape, const Affine2& toPixels);
    void Draw(const ClipPop& shape, const Affine2& toPixels);
    void Draw(const OutsideCircleFill& shape, const Affine2& toPixels);

    // A textured quad from origin along the unit pixel axes right and down.
    void AddImage(const std::shared_ptr<const Image>& image, Vector2 origin, Vector2 right,
                  Vector2 down, Color color);
    // Corners and texture coordinates in order around the quad.
    void AddTexturedQuad(const std::shared_ptr<const Image>& image, const Vector2* corners,
                         const Vector2* uvs, Color32 tint);
    // Whether the pixel bounds of m_pixels, grown by margin, reach into the clip.
    bool PixelsVisible(float margin) const;
    // Whether a fill in these colours is drawn as triangles rather than as an outline.
    bool NeedsTriangles(std::span<const Color32> colors) const {
        return !m_outlineFills || colors.size() != 1;
    }
    // Fills the closed outline in m_pixels: as an outline for a coverage filler, or feathered
    // over the given triangles (none: convex).
    void FillPixels(std::span<const uint32_t> triangles, std::span<const Color32> colors);
    void TransformPoints(std::span<const Vector2> points, const Affine2& toPixels);

    Geometry m_geometry;
    MeshBuilder m_mesh{m_geometry};
    FillTessellator m_fill{m_mesh};
    StrokeTessellator m_stroke{m_mesh};
    const RenderFrame* m_frame = nullptr;
    DrawSpace m_space = DrawSpace::World;
    std::vector<IntRect> m_clips;
    std::vector<Vector2> m_pixels;
    std::vector<uint32_t> m_triangles;  // of a polygon triangulated when drawn
    bool m_outlineFills = false;
};

}  // namespace bopli
