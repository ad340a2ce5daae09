#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawCommand.h"

namespace bopli {

struct PolygonMesh;

struct StrokeStyle {
    float width = 1;
    Color color = Color::White();
    LineJoin join = LineJoin::Round;
    LineCap cap = LineCap::Round;
    bool closed = false;
    float miterLimit = 4;
};

// One frame's drawing, recorded as plain commands and sorted before it is drawn. Each
// command takes the current state: its space, sort key and transform. Renderers get the list
// with the state set from their object (world transform, sorting layer, z), so a painter draws
// in its object's local space:
//   list.FillCircle({0, 0}, 0.5f, Color::Hex(0xF4C430));
//   list.StrokePolyline(points, {.width = 0.05f, .color = Color::Black()});
// Geometry is in the space's units (world units, or pixels in screen space).
class DrawList {
public:
    struct State {
        DrawSpace space = DrawSpace::World;
        int sortingLayer = 0;
        int orderInLayer = 0;
        float depth = 0;
        uint32_t layerMask = 1;
        Affine2 transform;
    };

    void Clear();

    const State& state() const { return m_state; }
    // Also drops the pushed transforms.
    void SetState(const State& state);
    void SetSpace(DrawSpace space) { m_state.space = space; }
    void SetSorting(int sortingLayer, int orderInLayer);
    void SetDepth(float depth) { m_state.depth = depth; }
    // The object layer (0..31) that cameras cull by.
    void SetObjectLayer(int layer);
    void SetTransform(const Affine2& transform) { m_state.transform = transform; }
    // Draws in a frame nested in the current one until the matching PopTransform.
    void PushTransform(const Affine2& local);
    void PopTransform();

    void FillPolygon(std::span<const Vector2> outline, Color color);
    void FillPolygon(std::span<const Vector2> outline, std::span<const Color> colors);
    void FillMesh(const PolygonMesh& mesh, Color tint = Color::White());
    void FillRect(Rect rect, Color color);
    void FillEllipse(Vector2 center, Vector2 radii, Color color);
    void FillCircle(Vector2 center, float radius, Color color);
    void FillRoundedRect(Rect rect, float radius, Color color);
    void StrokeRoundedRect(Rect rect, float radius, float width, Color color);
    // Degrees, counter-clockwise in world space (clockwise on screen, where y points down).
    void StrokeArc(Vector2 center, float radius, float startDegrees, float sweepDegrees,
                   float width, Color color, LineCap cap = LineCap::Butt);
    void StrokeCircle(Vector2 center, float radius, float width, Color color);
    void StrokePolyline(std::span<const Vector2> points, const StrokeStyle& style);
    void StrokeLine(Vector2 from, Vector2 to, float width, Color color);

    // The sprite upright at the origin: its pivot on (0, 0), rect / pixelsPerUnit units big.
    // Sprite rects count rows from the top of the image; pivot (0, 0) is the sprite's bottom
    // left corner.
    void DrawSprite(const Sprite& sprite, Color tint = Color::White(), bool flipX = false,
                    bool flipY = false);
    // The source rect (pixels, rows from the top) upright over the destination rect.
    void DrawImage(std::shared_ptr<const Image> image, Rect source, Rect destination,
                   Color tint = Color::White());
    // A polygon star-shaped from its first point, textured by normalized coordinates (rows
    // from the top) given for each point: pie slices of a picture.
    void DrawImagePolygon(std::shared_ptr<const Image> image, std::span<const Vector2> points,
                          std::span<const Vector2> uvs, Color tint = Color::White());
    void DrawText(std::string_view text, Vector2 position, const TextStyle& style);

    void PushClipRect(Rect rect);
    void PopClipRect();
    void FillOutsideCircle(Vector2 center, float radius, Color color);

    const std::vector<DrawCommand>& commands() const { return m_commands; }
    std::span<const Vector2> points(uint32_t first, uint32_t count) const {
        return {m_points.data() + first, count};
    }
    std::span<const Color32> colors(uint32_t first, uint32_t count) const {
        return {m_colors.data() + first, count};
    }
    std::span<const uint32_t> indices(uint32_t first, uint32_t count) const {
        return {m_indices.data() + first, count};
    }
    std::string_view text(const TextRun& run) const {
        return std::string_view(m_chars).substr(run.firstChar, run.charCount);
    }
    const std::shared_ptr<const Image>& image(uint32_t index) const { return m_images[index]; }

    // The commands of one space, as indices in draw order.
    void SortedOrder(DrawSpace space, std::vector<uint32_t>& order) const;

private:
    void Add(DrawShape shape);
    uint32_t AddPoints(std::span<const Vector2> points);
    void AddImageQuad(std::shared_ptr<const Image> image, Rect source, Rect destination, bool flipX,
                      bool flipY, Color tint);

    State m_state;
    std::vector<Affine2> m_transformStack;
    std::vector<DrawCommand> m_commands;
    std::vector<Vector2> m_points;
    std::vector<Color32> m_colors;
    std::vector<uint32_t> m_indices;
    std::string m_chars;
    std::vector<std::shared_ptr<const Image>> m_images;
};

}  // namespace bopli
