// One busy frame at 1280x720, from 671 renderers: a gradient sky, 300
// polygons of 8-40 points (half of them concave, a fifth translucent, radius 7-43 pixels),
// 200 circles (radius 4-22), 100 sprites (14-46 pixels wide, a third rotated), 50 texts (30
// screen labels, some outlined or shadowed) and 20 polylines (2-8 pixels wide). All but the
// sky covers about 1.25 screens; the frame fills some 2.25 screens of pixels in all.
//   render_frame_ms             collect, sort, tessellate, rasterize (RasterRenderBackend, its
//                               bands of rows on up to 4 threads, as the game draws)
//   render_frame_one_core_ms    the same on one thread
//   render_frame_tessellate_ms  collect, sort, tessellate: the CPU side of a GPU frame
//   render_frame_sdl_software_ms  the same frame through SDL's software renderer
//   render_frame_cairo_ms       the same frame's commands drawn by Cairo's image backend, at
//                               the raster backend's quality for each kind of shape
//   raster_over_cairo           render_frame_one_core_ms over render_frame_cairo_ms (both on
//                               one core), from the same run
// Like for like: on both sides the fills of one colour (the polygons, the circles) are
// antialiased by the area they cover of each pixel, while the strokes, the sprites, the texts
// and the sky are drawn by pixel centre (the raster backend fades the edges of its strokes
// over a pixel through vertex alpha); the sky is a linear gradient on both sides, and the
// sprites are drawn without a clip (CairoRenderBackend.h says how).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "BenchFigures.h"
#include "CairoRenderBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera2D.h"
#include "engine/render/FrameTessellator.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace {

using namespace bopli;

// The world view is 10 units high, so 720 rows give 72 pixels per unit. The pixel sizes quoted in
// BuildScene and the division by 72 for line widths rest on that ratio and must change with the
// height.
constexpr int kWidth = 1280, kHeight = 720;

// Paints a fixed list of shapes recorded at set-up.
class Painter : public ShapeRenderer {
public:
    // Relative to the object's own position. Polygons, gradients and polylines read it; a circle
    // needs just its radius.
    std::vector<Vector2> points;
    // One entry per point, in the same order; read for gradients alone.
    std::vector<Color> colors;
    Color color;
    float radius = 0;
    // Line width in world units, not pixels.
    float width = 0;
    // Chooses which of the fields above Paint reads. Polygon is the default, so the polygon loop
    // in BuildScene doesn't set it.
    enum class Kind { Polygon, Gradient, Circle, Polyline } kind = Kind::Polygon;

    // Issues one draw command from the stored fields and draws no random numbers, so each frame of
    // a run gets the same shapes.
    void Paint(DrawList& list, const RenderContext&) override {
        switch (kind) {
            case Kind::Polygon:
                list.FillPolygon(points, color);
                break;
            case Kind::Gradient:
                list.FillPolygon(points, colors);
                break;
            case Kind::Circle:
                list.FillCircle({0, 0}, radius, color);
                break;
            case Kind::Polyline:
                list.StrokePolyline(points, {.width = width, .color = color});
                break;
        }
    }
};

// Builds only the triangles: the cost before rasterization.
class TessellateOnlyBackend : public RenderBackend {
public:
    // The same size the other backends are created with, so the figures compare like with like.
    Vector2 outputSize() const override { return {kWidth, kHeight}; }
    // The triangles stay inside the tessellator and nothing reads them. RenderSystem has collected
    // and sorted by the time it calls this, which is why the sample holds those steps too.
    void Render(const RenderFrame& frame) override { m_tessellator.Build(frame); }
    // No pixels are ever made here, so there is nothing to save.
    bool SaveScreenshot(const std::string&) override { return false; }

private:
    // One tessellator serves all frames instead of being built anew for each.
    FrameTessellator m_tessellator;
};

// Takes three draws from the generator. Braces fix their order as red, green, blue; a call with
// parentheses would leave the order to the compiler and could change the scene between builds.
Color RandomColor(Random& random, float alpha) {
    return {random.Value(), random.Value(), random.Value(), alpha};
}

std::shared_ptr<Image> SpriteImage() {
    auto image = std::make_shared<Image>();
    image->width = image->height = 64;
    image->rgba.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Rows are packed without padding: 64 pixels of 4 bytes each.
            uint8_t* p = &image->rgba[(y * 64 + x) * 4];
            // The middle of a 64-pixel image lies between pixels 31 and 32, hence 31.5.
            const float d = std::hypot(x - 31.5f, y - 31.5f);
            // Peaks at 249, and green below at 183, so neither cast wraps.
            p[0] = static_cast<uint8_t>(200 + x % 50);
            p[1] = static_cast<uint8_t>(120 + y);
            p[2] = 60;
            // Opaque up to a distance of 31, clear from 32, and a ramp one pixel wide between. At
            // x = 0, y = 31 the distance is about 31.504, giving an alpha of 126. The soft edge
            // makes the backends blend.
            p[3] = static_cast<uint8_t>(std::clamp((32 - d) * 255, 0.0f, 255.0f));  // a disc
        }
    }
    return image;
}

// Fills the active scene with the same content on each call, so all backends draw an equal frame.
// The generator is shared by all the loops: adding, removing or reordering one draw changes
// everything after it, and figures from before and after no longer compare.
void BuildScene(Engine& engine) {
    Random random(7);
    Scene& scene = engine.activeScene();
    scene.CreateObject("camera").AddComponent<Camera2D>();
    // About 8.89 by 5 units. The product is worked out in float from the left, so the aspect ratio
    // isn't cut to a whole number.
    const float halfW = 5.0f * kWidth / kHeight, halfH = 5.0f;
    // Puts the object's origin inside the view; a shape near the border may still hang over it and
    // be clipped.
    auto place = [&](GameObject& object) {
        object.transform().SetLocalPosition(
            {random.Range(-halfW, halfW), random.Range(-halfH, halfH), 0});
    };

    auto& sky = scene.CreateObject("sky").AddComponent<Painter>();
    sky.kind = Painter::Kind::Gradient;
    sky.points = {{-halfW, -halfH}, {halfW, -halfH}, {halfW, halfH}, {-halfW, halfH}};
    // Matches the points by index: the two corners at -halfH get the light blue, the two at +halfH
    // the dark one.
    sky.colors = {Color::Hex(0x9AD3F5), Color::Hex(0x9AD3F5), Color::Hex(0x3C7DD9),
                  Color::Hex(0x3C7DD9)};
    // Keeps the sky beneath the other renderers, which stay at their default sorting.
    sky.SetSorting(-10, 0);

    for (int i = 0; i < 300; ++i) {
        GameObject& object = scene.CreateObject("polygon");
        place(object);
        auto& painter = object.AddComponent<Painter>();
        const int count = random.Range(8, 40);
        const float radius = random.Range(0.1f, 0.6f);  // 7-43 pixels radius
        // Odd indices, so exactly 150 of the 300.
        const bool concave = i % 2 == 1;
        for (int k = 0; k < count; ++k) {
            const float angle = 2 * kPi * k / count;
            // Pulling each odd corner in to 55% makes a star: a radius of 0.5 alternates between
            // 0.5 and 0.275. With an odd corner count the last and first corners are both outer
            // ones, which still gives a simple outline.
            const float r = concave && k % 2 ? radius * 0.55f : radius;
            painter.points.push_back({r * std::cos(angle), r * std::sin(angle)});
        }
        // Every fifth polygon, 60 in all, needs blending. Multiples of five alternate between even
        // and odd, so 30 of these are concave and 30 convex.
        painter.color = RandomColor(random, i % 5 == 0 ? 0.6f : 1.0f);
    }
    for (int i = 0; i < 200; ++i) {
        GameObject& object = scene.CreateObject("circle");
        place(object);
        auto& painter = object.AddComponent<Painter>();
        painter.kind = Painter::Kind::Circle;
        painter.radius = random.Range(0.05f, 0.3f);  // 4-22 pixels radius
        painter.color = RandomColor(random, 1);
    }
    // All 100 sprites share this one image, so a single texture serves them.
    const auto image = SpriteImage();
    for (int i = 0; i < 100; ++i) {
        GameObject& object = scene.CreateObject("sprite");
        place(object);
        // The generator is used just for the rotated ones: indices 0, 3, ... 99, which is 34
        // sprites.
        object.transform().SetLocalRotation(i % 3 == 0 ? random.Range(0.0f, 360.0f) : 0.0f);
        // 64 image pixels at 100 per unit are 0.64 units, or 46 screen pixels at full scale and 14
        // at 0.3.
        const float scale = random.Range(0.3f, 1.0f);  // 14-46 pixels
        object.transform().SetLocalScale({scale, scale, 1});
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite({image, {0, 0, 64, 64}, {0.5f, 0.5f}, 100});
    }
    for (int i = 0; i < 50; ++i) {
        GameObject& object = scene.CreateObject("text");
        auto& text = object.AddComponent<TextRenderer>();
        // Runs from "Coins 1000" to "Coins 2813", each string different, so no two objects share
        // the same text.
        text.SetText(fmt::format("Coins {}", 1000 + i * 37));
        TextStyle style;
        // Screen-space labels are placed and sized in pixels, the rest in world units: 0.25 to
        // 0.45 units come to about 18 to 32 pixels, close to the labels' range.
        if (i < 30) {  // interface labels
            text.SetSpace(DrawSpace::Screen);
            object.transform().SetLocalPosition(
                {random.Range(80.0f, kWidth - 80.0f), random.Range(20.0f, kHeight - 20.0f), 0});
            style.size = static_cast<float>(random.Range(16, 32));
        } else {
            place(object);
            style.size = random.Range(0.25f, 0.45f);
        }
        // Scaled with the letters; 13 of the 50 texts get an outline.
        style.outlineWidth = i % 4 == 0 ? style.size * 0.08f : 0;
        style.shadowOffset = {style.size * 0.06f, style.size * 0.06f};
        // The offset is set on all texts, and the colour decides: a clear one leaves no visible
        // shadow. 17 texts have one.
        style.shadowColor = i % 3 == 0 ? Color(0, 0, 0, 0.4f) : Color::Clear();
        text.SetStyle(style);
    }
    for (int i = 0; i < 20; ++i) {
        GameObject& object = scene.CreateObject("polyline");
        place(object);
        auto& painter = object.AddComponent<Painter>();
        painter.kind = Painter::Kind::Polyline;
        const int count = random.Range(10, 30);
        Vector2 p;
        for (int k = 0; k < count; ++k) {
            painter.points.push_back(p);
            // x grows by at least 0.1 at each step, so the line runs to the right and can't cross
            // itself.
            p += Vector2{random.Range(0.1f, 0.4f), random.Range(-0.3f, 0.3f)};
        }
        // From pixels to world units, at 72 pixels per unit.
        painter.width = random.Range(2.0f, 8.0f) / 72.0f;
        painter.color = RandomColor(random, 1);
    }
}

// One list of milliseconds for each backend, read by main after the benchmarks have run.
std::vector<double> g_raster, g_rasterOneCore, g_sdl, g_tessellate, g_cairo;

// Times the same scene through the given backend, which it takes over and hands to the render
// system. Each call has an engine of its own, so no cache or object carries over from one backend
// to the next.
template <typename Backend>
void Measure(benchmark::State& state, std::unique_ptr<Backend> backend,
             std::vector<double>& samples) {
    Engine engine;
    BuildScene(engine);
    auto& render = engine.System<RenderSystem>();
    // Must come before the warm-up frames, or the caches would be filled for another backend.
    render.SetBackend(std::move(backend));
    engine.RunFrames(2);  // starts the objects, fills the text and texture caches
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Rendering alone, without an engine frame around it: nothing updates and the scene stands
        // still, so the samples measure equal work.
        render.Render();
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
}

void BM_RenderFrameRaster(benchmark::State& state) {
    Measure(state, std::make_unique<RasterRenderBackend>(kWidth, kHeight), g_raster);
}
BENCHMARK(BM_RenderFrameRaster)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_RenderFrameRasterOneCore(benchmark::State& state) {
    auto backend = std::make_unique<RasterRenderBackend>(kWidth, kHeight);
    // Set while the backend is still at hand; after the move it belongs to the render system.
    backend->SetThreads(1);
    Measure(state, std::move(backend), g_rasterOneCore);
}
BENCHMARK(BM_RenderFrameRasterOneCore)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_RenderFrameTessellateOnly(benchmark::State& state) {
    Measure(state, std::make_unique<TessellateOnlyBackend>(), g_tessellate);
}
BENCHMARK(BM_RenderFrameTessellateOnly)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_RenderFrameSdlSoftware(benchmark::State& state) {
    Measure(state, SdlRenderBackend::CreateOffscreen(kWidth, kHeight), g_sdl);
}
// Gives 20 samples instead of 100. The figure is a median per frame, so it stays in the same unit
// as the others.
BENCHMARK(BM_RenderFrameSdlSoftware)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_RenderFrameCairo(benchmark::State& state) {
    Measure(state, std::make_unique<CairoRenderBackend>(kWidth, kHeight), g_cairo);
}
BENCHMARK(BM_RenderFrameCairo)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("FIGURE render_frame_tessellate_ms %.2f ms\n", Median(g_tessellate));
    std::printf("FIGURE render_frame_sdl_software_ms %.2f ms\n", Median(g_sdl));
    std::printf("FIGURE render_frame_cairo_ms %.2f ms\n", Median(g_cairo));
    std::printf("FIGURE render_frame_ms %.2f ms\n", Median(g_raster));
    std::printf("FIGURE render_frame_one_core_ms %.2f ms\n", Median(g_rasterOneCore));
    if (!g_cairo.empty()) {
        std::printf("antialiased by area covered on both sides: %s\n",
                    CairoRenderBackend::kCoverageShapes);
        std::printf("drawn by pixel centre on both sides: %s\n",
                    CairoRenderBackend::kPixelCentreShapes);
        std::printf("FIGURE raster_over_cairo %.2f x\n", Median(g_rasterOneCore) / Median(g_cairo));
    }
    return 0;
}
