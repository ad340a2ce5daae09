/*
 * Walks a frame's sorted draw commands, world commands once for each view with a visible area and
 * screen commands once at the end, and turns them into triangles or outlines in one shared
 * geometry. A shape typically has its points transformed into m_pixels, is dropped if their bounds
 * miss the current clip, and then goes to the fill or stroke tessellator or straight to the mesh.
 * m_pixels is scratch space that the next command overwrites. Clip commands act on the commands
 * after them, so their place in the order matters.
 */
#include "engine/render/FrameTessellator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Curves.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextCache.h"
#include "engine/render/Triangulate.h"

namespace bopli {

namespace {

// The share of the box that lies before the anchor point along the axis.
float AlignFraction(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}

float AlignFraction(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

Vector2 Round(Vector2 v) {
    return {std::round(v.x), std::round(v.y)};
}

}  // namespace

// The result is a reference to m_geometry, which the next call clears and refills, so it must be
// used before then.
const Geometry& FrameTessellator::Build(const RenderFrame& frame) {
    m_geometry.Clear();
    m_frame = &frame;
    const IntRect output{0, 0, frame.width, frame.height};
    for (const RenderView& view : frame.views) {
        // A viewport may reach past the output; a view with nothing left inside is skipped, clear
        // and all.
        const IntRect area = view.viewport.Intersect(output);
        if (area.empty())
            continue;
        if (view.clear) {
            m_mesh.SetClip(area);
            m_fill.FillRect(area, view.clear->ToColor32());
        }
        // Text reads this to tell which way is down, so it must be set before the pass.
        m_space = DrawSpace::World;
        DrawPass(frame.worldOrder, &view.worldToPixels, area, view.cullingMask);
    }
    m_space = DrawSpace::Screen;
    // With no view, a command's own transform leads straight to pixels. The mask has all bits set,
    // so it lets through any command that has a layer at all.
    DrawPass(frame.screenOrder, nullptr, output, ~0u);
    m_frame = nullptr;
    return m_geometry;
}

void FrameTessellator::DrawPass(std::span<const uint32_t> order, const Affine2* view,
                                const IntRect& area, uint32_t cullingMask) {
    // The stack starts anew with the pass area at the bottom, so a clip left open in one view does
    // not carry over into the next.
    m_clips.assign(1, area);
    m_mesh.SetClip(area);
    const auto& commands = m_frame->list->commands();
    for (uint32_t index : order) {
        const DrawCommand& command = commands[index];
        // One shared bit is enough. Clip commands are tested too, so a push and its pop need
        // matching layers to stay paired.
        if (!(command.layerMask & cullingMask))
            continue;
        const Affine2 toPixels = view ? *view * command.transform : command.transform;
        // Overload resolution picks the Draw for the stored shape, so a new shape type does not
        // compile until it has one.
        std::visit([&](const auto& shape) { Draw(shape, toPixels); }, command.shape);
    }
}

void FrameTessellator::TransformPoints(std::span<const Vector2> points, const Affine2& toPixels) {
    m_pixels.clear();
    for (Vector2 p : points)
        m_pixels.push_back(toPixels.Apply(p));
}

bool FrameTessellator::PixelsVisible(float margin) const {
    if (m_pixels.empty())
        return false;
    float x0 = m_pixels[0].x, y0 = m_pixels[0].y, x1 = x0, y1 = y0;
    for (Vector2 p : m_pixels) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const IntRect& clip = m_mesh.clip();
    // Touching counts as visible. With a clip starting at x = 0 and a margin of 1, a shape ending
    // at -1 is kept and one ending at -1.5 is dropped.
    return x1 + margin >= clip.x && x0 - margin <= clip.right() && y1 + margin >= clip.y &&
           y0 - margin <= clip.bottom();
}

void FrameTessellator::Draw(const PolygonFill& shape, const Affine2& toPixels) {
    const DrawList& list = *m_frame->list;
    TransformPoints(list.points(shape.firstPoint, shape.pointCount), toPixels);
    if (!PixelsVisible(1))
        return;
    // A span of one colour stands for the whole shape; it points into the command, which stays
    // alive during the call.
    const auto colors = shape.perVertex ? list.colors(shape.firstColor, shape.pointCount)
                                        : std::span<const Color32>(&shape.color, 1);
    std::span<const uint32_t> triangles = list.indices(shape.firstIndex, shape.indexCount);
    if (triangles.empty() && NeedsTriangles(colors)) {
        // A convex polygon needs no indices; a concave one is split into ears.
        m_triangles.clear();
        const auto outline = list.points(shape.firstPoint, shape.pointCount);
        // Works on the local points; the indices fit m_pixels as well because transforming keeps
        // the order. For a convex outline m_triangles stays empty, which Fill takes to mean
        // convex.
        if (!IsConvex(outline))
            Triangulate(outline, m_triangles);
        triangles = m_triangles;
    }
    FillPixels(triangles, colors);
}

void FrameTessellator::FillPixels(std::span<const uint32_t> triangles,
                                  std::span<const Color32> colors) {
    // An outline takes no triangles, so the polygon Draw does not split concave shapes in that
    // case.
    if (!NeedsTriangles(colors))
        m_mesh.AddOutline(m_pixels, colors[0]);
    else
        m_fill.Fill(m_pixels, triangles, colors);
}

void FrameTessellator::Draw(const EllipseFill& shape, const Affine2& toPixels) {
    const Vector2 axisX = toPixels.ApplyVector({shape.radii.x, 0});
    const Vector2 axisY = toPixels.ApplyVector({0, shape.radii.y});
    const Vector2 center = toPixels.Apply(shape.center);
    // Two opposite corners of a box around the ellipse are enough for the visibility test, and
    // cheaper than the arc. The box may be too large but not too small: axes (3, 4) and (-4, 3)
    // give a reach of 7 each way where the true reach is 5.
    m_pixels.assign({center - Vector2{std::fabs(axisX.x) + std::fabs(axisY.x),
                                      std::fabs(axisX.y) + std::fabs(axisY.y)},
                     center + Vector2{std::fabs(axisX.x) + std::fabs(axisY.x),
                                      std::fabs(axisX.y) + std::fabs(axisY.y)}});
    if (!PixelsVisible(1))
        return;
    const float radius = std::max(axisX.Length(), axisY.Length());
    const int segments = ArcSegments(radius, 2 * kPi);
    m_pixels.clear();
    AppendArc(m_pixels, toPixels, shape.center, shape.radii, 0, 2 * kPi, segments);
    // A full turn ends where it began, and the outline is closed implicitly, so the last point
    // would repeat the first.
    m_pixels.pop_back();
    FillPixels({}, std::span<const Color32>(&shape.color, 1));
}

void FrameTessellator::Draw(const ArcStroke& shape, const Affine2& toPixels) {
    const float scale = toPixels.UniformScale();
    const float sweep = std::clamp(shape.sweepDegrees, -360.0f, 360.0f) * kDegToRad;
    // The tolerance absorbs rounding in the conversion to radians, so that 360 degrees counts as a
    // closed ring.
    const bool full = std::fabs(sweep) >= 2 * kPi - 1e-4f;
    m_pixels.clear();
    // Split for the outer edge of the stroke, where the corners between segments show most.
    const int segments = ArcSegments((shape.radius + shape.width / 2) * scale, sweep);
    AppendArc(m_pixels, toPixels, shape.center, {shape.radius, shape.radius},
              shape.startDegrees * kDegToRad, sweep, segments);
    if (full)
        m_pixels.pop_back();
    if (!PixelsVisible(shape.width * scale))
        return;
    m_stroke.Stroke(m_pixels, {shape.width * scale, shape.color, LineJoin::Miter, shape.cap, full});
}

void FrameTessellator::Draw(const PolylineStroke& shape, const Affine2& toPixels) {
    TransformPoints(m_frame->list->points(shape.firstPoint, shape.pointCount), toPixels);
    const float width = shape.width * toPixels.UniformScale();
    if (!PixelsVisible(width))
        return;
    m_stroke.Stroke(m_pixels,
                    {width, shape.color, shape.join, shape.cap, shape.closed, shape.miterLimit});
}

void FrameTessellator::Draw(const RoundedRectShape& shape, const Affine2& toPixels) {
    const Rect& r = shape.rect;
    // A negative width or height is allowed: x = 10 with width -4 spans 6 to 10.
    const float x0 = std::min(r.x, r.x + r.width), x1 = std::max(r.x, r.x + r.width);
    const float y0 = std::min(r.y, r.y + r.height), y1 = std::max(r.y, r.y + r.height);
    // At most half the shorter side, so that neighbouring corner arcs can meet but not overlap: a
    // 10 by 4 rect gets a radius of 2 or less.
    const float radius = std::clamp(shape.radius, 0.0f, std::min(x1 - x0, y1 - y0) / 2);
    m_pixels.clear();
    // Rounding under a quarter of a pixel would not show, so four plain corners do, in the same
    // order as the arcs below.
    if (radius * toPixels.UniformScale() < 0.25f) {
        for (Vector2 corner : {Vector2{x1, y1}, Vector2{x0, y1}, Vector2{x0, y0}, Vector2{x1, y0}})
            m_pixels.push_back(toPixels.Apply(corner));
    } else {
        const int segments = ArcSegments(radius * toPixels.UniformScale(), kPi / 2);
        // In the order of the quarter turns: arc k starts at k * 90 degrees, so the end of one arc
        // joins the start of the next by a straight side. Another order would make the outline
        // cross itself.
        const Vector2 centers[] = {{x1 - radius, y1 - radius},
                                   {x0 + radius, y1 - radius},
                                   {x0 + radius, y0 + radius},
                                   {x1 - radius, y0 + radius}};
        for (int k = 0; k < 4; ++k) {
            AppendArc(m_pixels, toPixels, centers[k], {radius, radius}, k * kPi / 2, kPi / 2,
                      segments);
        }
    }
    const float width = shape.strokeWidth * toPixels.UniformScale();
    if (!PixelsVisible(width + 1))
        return;
    if (shape.strokeWidth <= 0)
        FillPixels({}, std::span<const Color32>(&shape.color, 1));
    else
        m_stroke.Stroke(m_pixels, {width, shape.color, LineJoin::Miter, LineCap::Butt, true});
}

void FrameTessellator::Draw(const ImageQuad& shape, const Affine2& toPixels) {
    const Rect& d = shape.destination;
    const Rect& uv = shape.uv;
    const Vector2 corners[] = {
        {d.x, d.y}, {d.x + d.width, d.y}, {d.x + d.width, d.y + d.height}, {d.x, d.y + d.height}};
    const Vector2 uvs[] = {{uv.x, uv.y},
                           {uv.x + uv.width, uv.y},
                           {uv.x + uv.width, uv.y + uv.height},
                           {uv.x, uv.y + uv.height}};
    TransformPoints(corners, toPixels);
    if (!PixelsVisible(1))
        return;
    AddTexturedQuad(m_frame->list->image(shape.image), m_pixels.data(), uvs, shape.tint);
}

void FrameTessellator::Draw(const ImagePolygon& shape, const Affine2& toPixels) {
    const DrawList& list = *m_frame->list;
    TransformPoints(list.points(shape.firstPoint, shape.pointCount), toPixels);
    if (!PixelsVisible(1))
        return;
    const auto uvs = list.points(shape.firstUv, shape.pointCount);
    m_mesh.SetTexture(list.image(shape.image));
    // Point 0 exists here, since PixelsVisible returns false for an empty list.
    const uint32_t first = m_mesh.AddVertex(m_pixels[0], shape.tint, uvs[0]);
    for (uint32_t k = 1; k < shape.pointCount; ++k)
        m_mesh.AddVertex(m_pixels[k], shape.tint, uvs[k]);
    // A fan from the first point, which suits convex polygons: five points give 0 1 2, 0 2 3 and 0
    // 3 4.
    for (uint32_t k = 1; k + 1 < shape.pointCount; ++k)
        m_mesh.AddTriangle(first, first + k, first + k + 1);
    m_mesh.SetTexture(nullptr);
}

void FrameTessellator::AddTexturedQuad(const std::shared_ptr<const Image>& image,
                                       const Vector2* corners, const Vector2* uvs, Color32 tint) {
    // Starts at the top left corner: SDL's software renderer turns axis-aligned quads into
    // copies, and copies the wrong texels for quads that start at another corner.
    int start = 0;
    // The smallest x + y marks the top left. Corners (10, 0), (0, 0), (0, 5), (10, 5) have sums
    // 10, 0, 5 and 15, so the quad starts at the second. The texture coordinates shift along with
    // the corners, which leaves the picture unchanged.
    for (int k = 1; k < 4; ++k) {
        if (corners[k].x + corners[k].y < corners[start].x + corners[start].y)
            start = k;
    }
    m_mesh.SetTexture(image);
    const uint32_t first = m_mesh.AddVertex(corners[start], tint, uvs[start]);
    for (int k = 1; k < 4; ++k)
        m_mesh.AddVertex(corners[(start + k) % 4], tint, uvs[(start + k) % 4]);
    m_mesh.AddQuad(first, first + 1, first + 2, first + 3);
    m_mesh.SetTexture(nullptr);
}

void FrameTessellator::Draw(const TextRun& shape, const Affine2& toPixels) {
    if (!m_frame->text)
        return;
    const TextStyle& style = shape.style;
    const float scale = toPixels.UniformScale();
    // The scale is a divisor further down.
    if (scale <= 0)
        return;
    TextRaster raster;
    raster.font = style.font;
    // Rasterized at the size on screen, not stretched afterwards: size 12 at scale 2 asks for 24
    // pixel glyphs.
    raster.pixelSize = static_cast<int>(std::lround(style.size * scale));
    raster.outlinePixels = static_cast<int>(std::lround(style.outlineWidth * scale));
    raster.wrapPixels = static_cast<int>(std::lround(style.wrapWidth * scale));
    raster.align = style.align;
    if (raster.pixelSize < 1)
        return;
    const TextImage* text = m_frame->text->Get(m_frame->list->text(shape), raster);
    if (!text)
        return;

    // The box in local units, placed by the alignment; "down" is -y in world space.
    const Vector2 box = text->size() / scale;
    const Vector2 right{1, 0};
    const Vector2 down = m_space == DrawSpace::World ? Vector2{0, -1} : Vector2{0, 1};
    // A box 40 units wide, centred on x = 100, starts at 80.
    const Vector2 topLeft = shape.position - right * (AlignFraction(style.align) * box.x) -
                            down * (AlignFraction(style.verticalAlign) * box.y);
    // The image is already at screen size, so the scale is divided out again. At scale 2, right
    // maps to (2, 0) and becomes (1, 0): one texel per pixel.
    const Vector2 pixelRight = toPixels.ApplyVector(right) / scale;
    const Vector2 pixelDown = toPixels.ApplyVector(down) / scale;
    Vector2 origin = toPixels.Apply(topLeft);
    // For rotated text these two corners do not bound the box; the wide margin of width plus
    // height makes up for it.
    m_pixels.assign({origin, origin + pixelRight * text->size().x + pixelDown * text->size().y});
    if (!PixelsVisible(text->size().x + text->size().y))
        return;
    // Upright and unscaled: whole pixels keep the glyphs sharp.
    const bool upright = (pixelRight - Vector2{1, 0}).LengthSquared() < 1e-6f &&
                         (pixelDown - Vector2{0, 1}).LengthSquared() < 1e-6f;
    if (upright)
        origin = Round(origin);

    // The shadow is cast by the outlined shape if there is one. Shadow, outline and fill are added
    // in that order, so the later ones cover the earlier.
    const auto silhouette = text->outline ? text->outline : text->fill;
    if (style.shadowColor.a > 0) {
        Vector2 shadow = toPixels.ApplyVector(style.shadowOffset);
        // Rounded apart from the origin, so that their sum is still on whole pixels.
        if (upright)
            shadow = Round(shadow);
        AddImage(silhouette, origin + shadow, pixelRight, pixelDown, style.shadowColor);
    }
    if (text->outline)
        AddImage(text->outline, origin, pixelRight, pixelDown, style.outlineColor);
    // The fill starts this many pixels further in than the outline image, on both axes.
    const float inset = static_cast<float>(text->outlinePixels);
    AddImage(text->fill, origin + (pixelRight + pixelDown) * inset, pixelRight, pixelDown,
             style.color);
}

void FrameTessellator::AddImage(const std::shared_ptr<const Image>& image, Vector2 origin,
                                Vector2 right, Vector2 down, Color color) {
    const Vector2 w = right * static_cast<float>(image->width);
    const Vector2 h = down * static_cast<float>(image->height);
    const Vector2 corners[] = {origin, origin + w, origin + w + h, origin + h};
    const Vector2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    AddTexturedQuad(image, corners, uvs, color.ToColor32());
}

void FrameTessellator::Draw(const ClipPush& shape, const Affine2& toPixels) {
    const Rect& r = shape.rect;
    const Vector2 corners[] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    TransformPoints(corners, toPixels);
    // The clip is axis-aligned, so a rotated rect clips to its bounding box.
    float x0 = m_pixels[0].x, y0 = m_pixels[0].y, x1 = x0, y1 = y0;
    for (Vector2 p : m_pixels) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Cut to the enclosing clip, so nesting can only shrink it. An empty result is pushed as well,
    // which keeps the later pop matched.
    m_clips.push_back(IntRect::Covering(x0, y0, x1, y1).Intersect(m_clips.back()));
    m_mesh.SetClip(m_clips.back());
}

void FrameTessellator::Draw(const ClipPop&, const Affine2&) {
    // The bottom entry stays, so a surplus pop falls back to the pass area and back() has an
    // element to return.
    if (m_clips.size() > 1)
        m_clips.pop_back();
    m_mesh.SetClip(m_clips.back());
}

// Fills up to the current clip, so an enclosing ClipPush limits how far the colour reaches.
void FrameTessellator::Draw(const OutsideCircleFill& shape, const Affine2& toPixels) {
    m_fill.FillOutsideCircle(toPixels.Apply(shape.center), shape.radius * toPixels.UniformScale(),
                             m_mesh.clip(), shape.color);
}

}  // namespace bopli
