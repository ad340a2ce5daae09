#pragma once

// The benchmarks' reference renderer: Cairo's image backend drawing the commands of a frame
// natively (paths, arcs, strokes, image patterns) into an ARGB32 surface of the same size, so
// that the raster backend can be timed against a mature 2D library on the same frame.
//
// Each kind of shape is drawn at the quality the raster backend draws it, so that both do the
// same work (kCoverageShapes, kPixelCentreShapes):
// - fills of one colour (polygons, ellipses, rounded rects) are antialiased by the area they
//   cover of each pixel, on both sides;
// - strokes, images (sprites, texts, textured polygons), fills of per-point colours (a sky)
//   and the fill outside a circle are drawn by pixel centre (CAIRO_ANTIALIAS_NONE here); the
//   raster backend also fades the edges of its strokes and fills over one pixel through
//   their vertices' alpha, at no cost per pixel beyond the blend;
// - a quad whose colours change from one side to the opposite one (a sky) is a linear
//   gradient, not a mesh pattern; an opaque image fills its rect with itself as the pattern,
//   without a clip;
// - clips are rects of whole pixels on both sides.

#include <cairo.h>

#include <cmath>
#include <map>
#include <variant>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextCache.h"

namespace bopli {

class CairoRenderBackend : public RenderBackend {
public:
    static constexpr const char* kCoverageShapes = "one-colour polygons, ellipses, rounded rects";
    static constexpr const char* kPixelCentreShapes =
        "strokes, sprites, texts, per-point-colour fills (the sky)";

    CairoRenderBackend(int width, int height)
        : m_width(width),
          m_height(height),
          m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
          m_cairo(cairo_create(m_surface)) {}
    ~CairoRenderBackend() override {
        for (auto& [image, surface] : m_images)
            cairo_surface_destroy(surface);
        cairo_destroy(m_cairo);
        cairo_surface_destroy(m_surface);
    }
    CairoRenderBackend(const CairoRenderBackend&) = delete;
    CairoRenderBackend& operator=(const CairoRenderBackend&) = delete;

    Vector2 outputSize() const override {
        return {static_cast<float>(m_width), static_cast<float>(m_height)};
    }
    bool SaveScreenshot(const std::string& path) override {
        return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    }

    void Render(const RenderFrame& frame) override {
        m_frame = &frame;
        cairo_t* cr = m_cairo;
        // SOURCE replaces the old pixels, alpha included, so nothing of the last frame shows
        // through a translucent clear colour; OVER then blends the rest.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        SetColor(frame.clearColor.ToColor32());
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const RenderView& view : frame.views) {
            // Undone after the pass, so that one view's clip does not narrow the next.
            cairo_save(cr);
            cairo_rectangle(cr, view.viewport.x, view.viewport.y, view.viewport.width,
                            view.viewport.height);
            cairo_clip(cr);
            if (view.clear) {
                SetColor(view.clear->ToColor32());
                cairo_paint(cr);
            }
            m_space = DrawSpace::World;
            Pass(frame.worldOrder, &view.worldToPixels, view.cullingMask);
            cairo_restore(cr);
        }
        m_space = DrawSpace::Screen;
        // With no view, the command's transform alone leads to pixels. The full mask passes every
        // command that has at least one layer bit.
        Pass(frame.screenOrder, nullptr, ~0u);
        cairo_surface_flush(m_surface);
        m_frame = nullptr;
    }

private:
    void Pass(const std::vector<uint32_t>& order, const Affine2* view, uint32_t cullingMask) {
        const auto& commands = m_frame->list->commands();
        int clips = 0;
        for (uint32_t index : order) {
            const DrawCommand& command = commands[index];
            // One bit in common is enough: layers 0100 against mask 0110 draws, 1000 does not.
            // Clip commands are filtered too, so a pass can meet a push without its pop, or the
            // reverse.
            if (!(command.layerMask & cullingMask))
                continue;
            const Affine2 toPixels = view ? *view * command.transform : command.transform;
            if (std::holds_alternative<ClipPush>(command.shape)) {
                ++clips;
            } else if (std::holds_alternative<ClipPop>(command.shape)) {
                // A restore without its own push would undo the view's clip, or in the screen pass
                // put the context into Cairo's error state, which stops further drawing.
                if (clips == 0)
                    continue;
                --clips;
            }
            std::visit([&](const auto& shape) { Draw(shape, toPixels); }, command.shape);
        }
        // Closes clips left open, for example two after three pushes and one pop, so that the
        // caller's restore meets its own save.
        for (; clips > 0; --clips)
            cairo_restore(m_cairo);
    }

    void SetMatrix(const Affine2& m) {
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx, m.ty);
        cairo_set_matrix(m_cairo, &matrix);
    }
    // CAIRO_ANTIALIAS_GRAY: by the area covered; CAIRO_ANTIALIAS_NONE: by pixel centre.
    void Antialias(bool byCoverage) {
        cairo_set_antialias(m_cairo, byCoverage ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    }
    void SetColor(Color32 c) {
        cairo_set_source_rgba(m_cairo, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
    }
    void Polygon(std::span<const Vector2> points) {
        for (const Vector2& p : points)
            cairo_line_to(m_cairo, p.x, p.y);
        cairo_close_path(m_cairo);
    }
    void Stroke(float width, LineCap cap, LineJoin join, Color32 color) {
        static constexpr cairo_line_cap_t kCaps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND,
                                                     CAIRO_LINE_CAP_SQUARE};
        static constexpr cairo_line_join_t kJoins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND,
                                                       CAIRO_LINE_JOIN_BEVEL};
        cairo_set_line_width(m_cairo, width);
        cairo_set_line_cap(m_cairo, kCaps[static_cast<int>(cap)]);
        cairo_set_line_join(m_cairo, kJoins[static_cast<int>(join)]);
        SetColor(color);
        Antialias(false);
        cairo_stroke(m_cairo);
    }

    void Draw(const PolygonFill& shape, const Affine2& toPixels) {
        const DrawList& list = *m_frame->list;
        const auto points = list.points(shape.firstPoint, shape.pointCount);
        SetMatrix(toPixels);
        cairo_new_path(m_cairo);
        Polygon(points);
        if (!shape.perVertex) {
            SetColor(shape.color);
            Antialias(true);
            cairo_fill(m_cairo);
            return;
        }
        Antialias(false);
        const auto colors = list.colors(shape.firstColor, shape.pointCount);
        if (points.size() != 4) {  // the first colour
            SetColor(colors[0]);
            cairo_fill(m_cairo);
            return;
        }
        // A quad (a sky): a linear gradient when the colour changes only from side 0-1 to
        // side 2-3, which is the same picture for a parallelogram; else a mesh patch.
        cairo_pattern_t* pattern = nullptr;
        if (colors[0] == colors[1] && colors[2] == colors[3]) {
            const Vector2 from = (points[0] + points[1]) * 0.5f;
            const Vector2 to = (points[2] + points[3]) * 0.5f;
            pattern = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
            AddStop(pattern, 0, colors[0]);
            AddStop(pattern, 1, colors[2]);
        } else {
            pattern = cairo_pattern_create_mesh();
            cairo_mesh_pattern_begin_patch(pattern);
            for (std::size_t k = 0; k < 4; ++k) {
                cairo_mesh_pattern_line_to(pattern, points[k].x, points[k].y);
                const Color32 c = colors[k];
                cairo_mesh_pattern_set_corner_color_rgba(pattern, static_cast<unsigned>(k),
                                                         c.r / 255.0, c.g / 255.0, c.b / 255.0,
                                                         c.a / 255.0);
            }
            cairo_mesh_pattern_end_patch(pattern);
        }
        cairo_set_source(m_cairo, pattern);
        cairo_fill(m_cairo);
        cairo_pattern_destroy(pattern);
    }
    static void AddStop(cairo_pattern_t* pattern, double offset, Color32 c) {
        cairo_pattern_add_color_stop_rgba(pattern, offset, c.r / 255.0, c.g / 255.0, c.b / 255.0,
                                          c.a / 255.0);
    }
    void Draw(const EllipseFill& shape, const Affine2& toPixels) {
        SetMatrix(toPixels);
        cairo_new_path(m_cairo);
        cairo_translate(m_cairo, shape.center.x, shape.center.y);
        cairo_scale(m_cairo, shape.radii.x, shape.radii.y);
        cairo_arc(m_cairo, 0, 0, 1, 0, 2 * kPi);
        SetColor(shape.color);
        Antialias(true);
        cairo_fill(m_cairo);
    }
    void Draw(const ArcStroke& shape, const Affine2& toPixels) {
        SetMatrix(toPixels);
        cairo_new_path(m_cairo);
        const double from = shape.startDegrees * kDegToRad;
        const double to = (shape.startDegrees + shape.sweepDegrees) * kDegToRad;
        cairo_arc(m_cairo, shape.center.x, shape.center.y, shape.radius, from, to);
        Stroke(shape.width, shape.cap, LineJoin::Miter, shape.color);
    }
    void Draw(const PolylineStroke& shape, const Affine2& toPixels) {
        SetMatrix(toPixels);
        cairo_new_path(m_cairo);
        for (const Vector2& p : m_frame->list->points(shape.firstPoint, shape.pointCount))
            cairo_line_to(m_cairo, p.x, p.y);
        if (shape.closed)
            cairo_close_path(m_cairo);
        cairo_set_miter_limit(m_cairo, shape.miterLimit);
        Stroke(shape.width, shape.cap, shape.join, shape.color);
    }
    void Draw(const RoundedRectShape& shape, const Affine2& toPixels) {
        SetMatrix(toPixels);
        cairo_new_path(m_cairo);
        const Rect& r = shape.rect;
        const double x0 = std::min(r.x, r.x + r.width), x1 = std::max(r.x, r.x + r.width);
        const double y0 = std::min(r.y, r.y + r.height), y1 = std::max(r.y, r.y + r.height);
        const double radius = std::clamp<double>(shape.radius, 0, std::min(x1 - x0, y1 - y0) / 2);
        cairo_arc(m_cairo, x1 - radius, y0 + radius, radius, -kPi / 2, 0);
        cairo_arc(m_cairo, x1 - radius, y1 - radius, radius, 0, kPi / 2);
        cairo_arc(m_cairo, x0 + radius, y1 - radius, radius, kPi / 2, kPi);
        cairo_arc(m_cairo, x0 + radius, y0 + radius, radius, kPi, 3 * kPi / 2);
        cairo_close_path(m_cairo);
        if (shape.strokeWidth > 0) {
            Stroke(shape.strokeWidth, LineCap::Butt, LineJoin::Miter, shape.color);
        } else {
            SetColor(shape.color);
            Antialias(true);
            cairo_fill(m_cairo);
        }
    }
    // The image over the unit square of the given matrix, tinted by its alpha: its rect filled
    // by pixel centre with the image, its edge texels repeated outwards as the raster backend
    // clamps them. A translucent one is painted through a clip to its rect.
    void Image(const std::shared_ptr<const bopli::Image>& image, const cairo_matrix_t& toPixels,
               float alpha) {
        cairo_save(m_cairo);
        cairo_set_matrix(m_cairo, &toPixels);
        cairo_scale(m_cairo, 1.0 / image->width, 1.0 / image->height);
        cairo_set_source_surface(m_cairo, SurfaceOf(image), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(m_cairo), CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(cairo_get_source(m_cairo), CAIRO_EXTEND_PAD);
        cairo_new_path(m_cairo);
        cairo_rectangle(m_cairo, 0, 0, image->width, image->height);
        Antialias(false);
        if (alpha >= 1) {
            cairo_fill(m_cairo);
        } else {
            cairo_clip(m_cairo);
            cairo_paint_with_alpha(m_cairo, alpha);
        }
        cairo_restore(m_cairo);
    }
    void Draw(const ImageQuad& shape, const Affine2& toPixels) {
        const Rect& d = shape.destination;
        const Affine2 unit = toPixels * Affine2{d.width, 0, 0, d.height, d.x, d.y};
        Image(m_frame->list->image(shape.image), ToCairo(unit), shape.tint.a / 255.0f);
    }
    void Draw(const ImagePolygon& shape, const Affine2& toPixels) {
        const DrawList& list = *m_frame->list;
        const auto& image = list.image(shape.image);
        SetMatrix(toPixels);
        cairo_new_path(m_cairo);
        Polygon(list.points(shape.firstPoint, shape.pointCount));
        cairo_set_source_surface(m_cairo, SurfaceOf(image), 0, 0);
        Antialias(false);
        cairo_fill(m_cairo);
    }
    void Draw(const TextRun& shape, const Affine2& toPixels) {
        // The texts of the raster backend's cache, placed the same way.
        if (!m_frame->text)
            return;
        const float scale = toPixels.UniformScale();
        TextRaster raster;
        raster.font = shape.style.font;
        raster.pixelSize = static_cast<int>(std::lround(shape.style.size * scale));
        raster.outlinePixels = static_cast<int>(std::lround(shape.style.outlineWidth * scale));
        raster.align = shape.style.align;
        if (raster.pixelSize < 1)
            return;
        const TextImage* text = m_frame->text->Get(m_frame->list->text(shape), raster);
        if (!text)
            return;
        const Vector2 origin = toPixels.Apply(shape.position);
        const bool down = m_space == DrawSpace::Screen;
        const Vector2 size = text->size();
        const Vector2 topLeft{origin.x - size.x / 2, origin.y - (down ? 0 : size.y / 2)};
        if (text->outline)
            Image(text->outline, ToCairo({size.x, 0, 0, size.y, topLeft.x, topLeft.y}), 1);
        const float inset = static_cast<float>(text->outlinePixels);
        Image(
            text->fill,
            ToCairo({static_cast<float>(text->fill->width), 0, 0,
                     static_cast<float>(text->fill->height), topLeft.x + inset, topLeft.y + inset}),
            1);
    }
    void Draw(const ClipPush& shape, const Affine2& toPixels) {
        cairo_save(m_cairo);
        SetMatrix(toPixels);
        cairo_new_path(m_cairo);
        cairo_rectangle(m_cairo, shape.rect.x, shape.rect.y, shape.rect.width, shape.rect.height);
        Antialias(false);
        cairo_clip(m_cairo);
    }
    void Draw(const ClipPop&, const Affine2&) { cairo_restore(m_cairo); }
    void Draw(const OutsideCircleFill& shape, const Affine2& toPixels) {
        cairo_identity_matrix(m_cairo);
        cairo_new_path(m_cairo);
        cairo_set_fill_rule(m_cairo, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(m_cairo, 0, 0, m_width, m_height);
        const Vector2 c = toPixels.Apply(shape.center);
        cairo_arc(m_cairo, c.x, c.y, shape.radius * toPixels.UniformScale(), 0, 2 * kPi);
        SetColor(shape.color);
        Antialias(false);
        cairo_fill(m_cairo);
        cairo_set_fill_rule(m_cairo, CAIRO_FILL_RULE_WINDING);
    }

    static cairo_matrix_t ToCairo(const Affine2& m) {
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx, m.ty);
        return matrix;
    }

    // A premultiplied copy of the image, made once.
    cairo_surface_t* SurfaceOf(const std::shared_ptr<const bopli::Image>& image) {
        // The slot is null the first time and is filled through this reference. The key is the
        // address alone, so an image must stay alive and unchanged as long as this backend draws.
        cairo_surface_t*& surface = m_images[image.get()];
        if (surface)
            return surface;
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image->width, image->height);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < image->height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
            for (int x = 0; x < image->width; ++x) {
                const uint8_t* p =
                    &image->rgba[(static_cast<std::size_t>(y) * image->width + x) * 4];
                const uint32_t a = p[3];
                // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100, and
                // alpha 255 leaves the value as it is.
                auto premultiply = [a](uint32_t v) { return (v * a + 127) / 255; };
                row[x] = (a << 24) | (premultiply(p[0]) << 16) | (premultiply(p[1]) << 8) |
                         premultiply(p[2]);
            }
        }
        // Tells Cairo that the pixels were written directly, not through its own calls.
        cairo_surface_mark_dirty(surface);
        return surface;
    }

    int m_width, m_height;
    // Declared before m_cairo, which is created from it: members initialise in declaration order.
    cairo_surface_t* m_surface;
    cairo_t* m_cairo;
    // Set only while Render runs; the Draw methods that look up points, images or text depend on
    // it.
    const RenderFrame* m_frame = nullptr;
    DrawSpace m_space = DrawSpace::World;
    std::map<const bopli::Image*, cairo_surface_t*> m_images;
};

}  // namespace bopli
