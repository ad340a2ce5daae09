/*
 * Records drawing as commands, with points, colours, indices, characters and images kept in shared
 * arrays that the commands refer to by index. The drawing methods append their data and go through
 * Add, which stamps the current state on the command, so a state change affects only what is
 * recorded after it. SortedOrder later yields one space's commands as indices in draw order, while
 * the commands themselves stay in recording order. Clear must empty the commands and arrays
 * together, because the stored ranges have no meaning without their arrays.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/PolygonMesh.h"

namespace bopli {

// Clearing the vectors keeps their capacity, so refilling the list needs few allocations. It also
// drops the references to the images and invalidates spans handed out earlier.
void DrawList::Clear() {
    m_state = {};
    m_transformStack.clear();
    m_commands.clear();
    m_points.clear();
    m_colors.clear();
    m_indices.clear();
    m_chars.clear();
    m_images.clear();
}

void DrawList::SetState(const State& state) {
    m_state = state;
    // A later PopTransform would otherwise replace the new transform with one saved under the old
    // state.
    m_transformStack.clear();
}

void DrawList::SetSorting(int sortingLayer, int orderInLayer) {
    m_state.sortingLayer = sortingLayer;
    m_state.orderInLayer = orderInLayer;
}

void DrawList::SetObjectLayer(int layer) {
    // Clamped because shifting a 32-bit value by a negative count or by 32 or more is undefined:
    // layer 40 becomes bit 31, layer -2 bit 0.
    m_state.layerMask = 1u << std::clamp(layer, 0, 31);
}

// Saves the combined transform, so popping restores it exactly, even after a scale by zero that
// has no inverse. Only the transform is saved: space, sorting and depth changed in between stay
// changed.
void DrawList::PushTransform(const Affine2& local) {
    m_transformStack.push_back(m_state.transform);
    m_state.transform = m_state.transform * local;
}

void DrawList::PopTransform() {
    if (m_transformStack.empty())
        return;
    m_state.transform = m_transformStack.back();
    m_transformStack.pop_back();
}

void DrawList::Add(DrawShape shape) {
    // The command count before the append is the sequence, so no two keys are equal and ties draw
    // in recording order.
    const SortKey key{m_state.sortingLayer, m_state.orderInLayer, m_state.depth,
                      static_cast<uint32_t>(m_commands.size())};
    m_commands.push_back({key, m_state.space, m_state.layerMask, m_state.transform, shape});
}

// Returns an index, not a pointer, since growth can move the array. The span must not view this
// list's own points, which the insertion may move.
uint32_t DrawList::AddPoints(std::span<const Vector2> points) {
    const auto first = static_cast<uint32_t>(m_points.size());
    m_points.insert(m_points.end(), points.begin(), points.end());
    return first;
}

void DrawList::FillPolygon(std::span<const Vector2> outline, Color color) {
    if (outline.size() < 3)
        return;
    PolygonFill fill;
    fill.firstPoint = AddPoints(outline);
    fill.pointCount = static_cast<uint32_t>(outline.size());
    fill.color = color.ToColor32();
    Add(fill);
}

void DrawList::FillPolygon(std::span<const Vector2> outline, std::span<const Color> colors) {
    if (colors.size() != outline.size()) {
        Log::Warning("FillPolygon: {} colours for {} points", colors.size(), outline.size());
        return;
    }
    // The plain overload may reject the outline. Comparing counts detects that; otherwise the code
    // below would alter an earlier command, or read the back of an empty list.
    const std::size_t before = m_commands.size();
    FillPolygon(outline, Color::White());
    if (m_commands.size() == before)
        return;
    auto& fill = std::get<PolygonFill>(m_commands.back().shape);
    fill.firstColor = static_cast<uint32_t>(m_colors.size());
    fill.perVertex = true;
    for (Color c : colors)
        m_colors.push_back(c.ToColor32());
}

void DrawList::FillMesh(const PolygonMesh& mesh, Color tint) {
    if (mesh.outline.size() < 3 || mesh.triangles.empty())
        return;
    PolygonFill fill;
    fill.firstPoint = AddPoints(mesh.outline);
    fill.pointCount = static_cast<uint32_t>(mesh.outline.size());
    fill.firstIndex = static_cast<uint32_t>(m_indices.size());
    fill.indexCount = static_cast<uint32_t>(mesh.triangles.size());
    // Copied without an offset, as they count from firstPoint: with firstPoint 10, index 2 means
    // point 12.
    m_indices.insert(m_indices.end(), mesh.triangles.begin(), mesh.triangles.end());
    fill.color = tint.ToColor32();
    if (!mesh.colors.empty()) {
        fill.firstColor = static_cast<uint32_t>(m_colors.size());
        fill.perVertex = true;
        // The tint goes into each vertex colour here, so the stored colours already carry it.
        for (Color c : mesh.colors)
            m_colors.push_back((c * tint).ToColor32());
    }
    Add(fill);
}

void DrawList::FillRect(Rect rect, Color color) {
    // Corners run around the rect; swapping two neighbours would make the outline cross itself.
    const Vector2 corners[] = {{rect.x, rect.y},
                               {rect.x + rect.width, rect.y},
                               {rect.x + rect.width, rect.y + rect.height},
                               {rect.x, rect.y + rect.height}};
    FillPolygon(corners, color);
}

void DrawList::FillEllipse(Vector2 center, Vector2 radii, Color color) {
    Add(EllipseFill{center, radii, color.ToColor32()});
}

void DrawList::FillCircle(Vector2 center, float radius, Color color) {
    FillEllipse(center, {radius, radius}, color);
}

void DrawList::FillRoundedRect(Rect rect, float radius, Color color) {
    Add(RoundedRectShape{rect, radius, 0, color.ToColor32()});
}

void DrawList::StrokeRoundedRect(Rect rect, float radius, float width, Color color) {
    // A stroke width of 0 marks a filled shape, so passing it on would fill the rect instead of
    // drawing nothing.
    if (width > 0)
        Add(RoundedRectShape{rect, radius, width, color.ToColor32()});
}

void DrawList::StrokeArc(Vector2 center, float radius, float startDegrees, float sweepDegrees,
                         float width, Color color, LineCap cap) {
    Add(ArcStroke{center, radius, startDegrees, sweepDegrees, width, cap, color.ToColor32()});
}

void DrawList::StrokeCircle(Vector2 center, float radius, float width, Color color) {
    StrokeArc(center, radius, 0, 360, width, color);
}

void DrawList::StrokePolyline(std::span<const Vector2> points, const StrokeStyle& style) {
    if (points.size() < 2)
        return;
    PolylineStroke stroke;
    stroke.firstPoint = AddPoints(points);
    stroke.pointCount = static_cast<uint32_t>(points.size());
    stroke.width = style.width;
    stroke.miterLimit = style.miterLimit;
    stroke.join = style.join;
    stroke.cap = style.cap;
    stroke.closed = style.closed;
    stroke.color = style.color.ToColor32();
    Add(stroke);
}

void DrawList::StrokeLine(Vector2 from, Vector2 to, float width, Color color) {
    const Vector2 points[] = {from, to};
    // Butt caps end the line exactly at its two points; the default round caps would add half the
    // width at both ends.
    StrokePolyline(points, {.width = width, .color = color, .cap = LineCap::Butt});
}

void DrawList::DrawSprite(const Sprite& sprite, Color tint, bool flipX, bool flipY) {
    if (!sprite.image || sprite.pixelsPerUnit <= 0)
        return;
    const float w = sprite.rect.width / sprite.pixelsPerUnit;
    const float h = sprite.rect.height / sprite.pixelsPerUnit;
    const float bottom = -sprite.pivot.y * h;
    const float top = bottom + h;
    // A 32 by 64 sprite at 32 pixels per unit with pivot y 0.25 is 2 units high: bottom -0.5, top
    // 1.5. In world space y starts at -0.5; on screen it starts at -1.5 and runs down to 0.5.
    const float y = m_state.space == DrawSpace::World ? bottom : -top;
    // Flips swap texture coordinates only, so a flipped sprite covers the same area and is not
    // mirrored about its pivot.
    AddImageQuad(sprite.image, sprite.rect, {-sprite.pivot.x * w, y, w, h}, flipX, flipY, tint);
}

void DrawList::DrawImage(std::shared_ptr<const Image> image, Rect source, Rect destination,
                         Color tint) {
    AddImageQuad(std::move(image), source, destination, false, false, tint);
}

void DrawList::AddImageQuad(std::shared_ptr<const Image> image, Rect source, Rect destination,
                            bool flipX, bool flipY, Color tint) {
    if (!image || image->width <= 0 || image->height <= 0)
        return;
    const float iw = static_cast<float>(image->width), ih = static_cast<float>(image->height);
    float u0 = source.x / iw, u1 = (source.x + source.width) / iw;
    float vTop = source.y / ih, vBottom = (source.y + source.height) / ih;
    if (flipX)
        std::swap(u0, u1);
    if (flipY)
        std::swap(vTop, vBottom);
    // destination.y is the bottom edge in world space (y up) and the top edge on screen.
    const bool yUp = m_state.space == DrawSpace::World;
    const float v0 = yUp ? vBottom : vTop, v1 = yUp ? vTop : vBottom;
    ImageQuad quad;
    quad.image = static_cast<uint32_t>(m_images.size());
    quad.destination = destination;
    // Width or height may be negative, which carries flips and the y direction. Source rows 5 to
    // 15 of a 50-row image give 0.1 and 0.3: unflipped in world space, v starts at 0.3 with height
    // -0.2.
    quad.uv = {u0, v0, u1 - u0, v1 - v0};
    quad.tint = tint.ToColor32();
    // Moved only after its size has been read and its index taken. The list shares ownership until
    // Clear.
    m_images.push_back(std::move(image));
    Add(quad);
}

void DrawList::DrawImagePolygon(std::shared_ptr<const Image> image, std::span<const Vector2> points,
                                std::span<const Vector2> uvs, Color tint) {
    if (!image || points.size() < 3)
        return;
    if (uvs.size() != points.size()) {
        Log::Warning("DrawImagePolygon: {} texture points for {} points", uvs.size(),
                     points.size());
        return;
    }
    ImagePolygon polygon;
    polygon.image = static_cast<uint32_t>(m_images.size());
    polygon.firstPoint = AddPoints(points);
    polygon.pointCount = static_cast<uint32_t>(points.size());
    // Texture coordinates share the point array: five points added at 20 put firstUv at 25.
    polygon.firstUv = AddPoints(uvs);
    polygon.tint = tint.ToColor32();
    m_images.push_back(std::move(image));
    Add(polygon);
}

void DrawList::DrawText(std::string_view text, Vector2 position, const TextStyle& style) {
    if (text.empty() || style.size <= 0)
        return;
    TextRun run;
    run.firstChar = static_cast<uint32_t>(m_chars.size());
    // Counts bytes, so a UTF-8 character may count more than once. The text is copied and the
    // caller's buffer need not outlive the call.
    run.charCount = static_cast<uint32_t>(text.size());
    run.position = position;
    run.style = style;
    m_chars.append(text);
    Add(run);
}

// Clips are sorted like other commands. Push, contents and pop need sort keys that keep them in
// this order, so changing layer or depth in between can move drawing out of the clip.
void DrawList::PushClipRect(Rect rect) {
    Add(ClipPush{rect});
}

void DrawList::PopClipRect() {
    Add(ClipPop{});
}

void DrawList::FillOutsideCircle(Vector2 center, float radius, Color color) {
    Add(OutsideCircleFill{center, radius, color.ToColor32()});
}

void DrawList::SortedOrder(DrawSpace space, std::vector<uint32_t>& order) const {
    order.clear();
    for (uint32_t i = 0; i < m_commands.size(); ++i) {
        if (m_commands[i].space == space)
            order.push_back(i);
    }
    // std::sort is not stable, but the sequence settles ties, so the order is the same each time.
    std::sort(order.begin(), order.end(), [this](uint32_t x, uint32_t y) {
        return DrawsBefore(m_commands[x].key, m_commands[y].key);
    });
}

}  // namespace bopli
