// The interface's share of a frame, for a HUD and an open shop panel: 193 graphics on two
// canvases (three held-by-pointer controls with icons and labels, a pause button, three
// counters, a bar, five hearts, a radial timer; a panel with two toggles and a masked list of
// 40 cards with a backdrop, an icon and two labels each).
//   ui_route_us  layout of both canvases and routing two held touches (UiSystem::BeginFrame)
//   ui_draw_us   layout and drawing both canvases into the draw list, sorted (NullRenderBackend)
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchFigures.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInput.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace bopli;

// Shortens building elements: each call makes a child object with one component, places it and
// returns the component for further settings.
class Builder {
public:
    explicit Builder(Scene& scene) : m_scene(scene) {}

    // Uses one point as both anchors and pivot, so the element hangs from the same spot of its
    // parent and keeps a fixed size. With anchor {1, 1}, position {-20, -20} and size 90, its top
    // right corner sits 20 units inside the parent's.
    template <typename T>
    T& Add(GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size) {
        GameObject& object = m_scene.CreateObject("element", &parent);
        T& component = object.AddComponent<T>();
        auto& rt = ui::RectTransform::Of(object);
        rt.anchorMin = rt.anchorMax = rt.pivot = anchor;
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return component;
    }
    // Sits right at its anchor, with no offset. The outline makes each label cost more to draw
    // than plain text.
    ui::Text& Label(GameObject& parent, const std::string& text, Vector2 anchor, Vector2 size) {
        auto& label = Add<ui::Text>(parent, anchor, {}, size);
        label.text = text;
        label.outlineWidth = 2;
        return label;
    }
    // A rounded button of 150 units with an icon and a name, so three graphics per control. The
    // button shares the background's object, and the other two are its children.
    ui::Image& Control(GameObject& parent, Vector2 anchor, Vector2 position, const char* name) {
        auto& image = Add<ui::Image>(parent, anchor, position, {150, 150});
        image.cornerRadius = 30;
        image.gameObject().AddComponent<ui::Button>();
        // Raised by 15 so it clears the name: the icon spans heights 55 to 125, the label 0 to 40.
        // A radius of half the size makes it a circle.
        Add<ui::Image>(image.gameObject(), {0.5f, 0.5f}, {0, 15}, {70, 70}).cornerRadius = 35;
        Label(image.gameObject(), name, {0.5f, 0}, {140, 40});
        return image;
    }

private:
    // Not owned; the scene must outlive the builder.
    Scene& m_scene;
};

// Builds both canvases. The HUD brings 27 graphics and the shop 166, of which the cards make 160;
// a change here alters what both figures measure.
void BuildHud(Engine& engine) {
    Scene& scene = engine.activeScene();
    Builder b(scene);
    GameObject& hud = scene.CreateObject("Hud");
    auto& canvas = hud.AddComponent<ui::Canvas>();
    canvas.scaleMode = ui::CanvasScaleMode::MatchWidthOrHeight;
    // Weighs width and height equally when scaling.
    canvas.matchWidthOrHeight = 0.5f;
    // Spans 30 to 180 across; the next control starts at 200, leaving a gap of 20.
    b.Control(hud, {0, 0}, {30, 30}, "LEFT");
    b.Control(hud, {0, 0}, {200, 30}, "RIGHT");
    b.Control(hud, {1, 0}, {-30, 30}, "JUMP");
    b.Add<ui::Image>(hud, {1, 1}, {-20, -20}, {90, 90}).gameObject().AddComponent<ui::Button>();
    // At x = 20, 240 and 460, each 200 wide with 20 between them.
    for (int i = 0; i < 3; ++i) {
        auto& counter = b.Add<ui::Image>(hud, {0, 1}, {20 + 220.0f * i, -20}, {200, 60});
        counter.cornerRadius = 30;
        b.Add<ui::Image>(counter.gameObject(), {0, 0.5f}, {5, 0}, {50, 50});
        b.Label(counter.gameObject(), fmt::format("{}", 1200 + i), {1, 0.5f}, {130, 50});
    }
    auto& bar = b.Add<ui::Image>(hud, {0.5f, 1}, {0, -100}, {400, 30});
    // Filled to 60% by its width, 240 of 400, where the timer below uses a fill amount.
    b.Add<ui::Image>(bar.gameObject(), {0, 0}, {}, {240, 30}).cornerRadius = 15;
    for (int i = 0; i < 5; ++i)
        b.Add<ui::Image>(hud, {0.5f, 1}, {-100 + 50.0f * i, -150}, {40, 40}).cornerRadius = 20;
    // A radius of half the size turns the square into a disc, of which 60% is filled: the radial
    // case among otherwise plain boxes.
    auto& timer = b.Add<ui::Image>(hud, {0.5f, 0.5f}, {}, {120, 120});
    timer.fillMethod = ui::FillMethod::Radial360;
    timer.fillAmount = 0.6f;
    timer.cornerRadius = 60;

    GameObject& shop = scene.CreateObject("Shop");
    // Sorted above the HUD, so the shop covers it and its cards come first for a touch where the
    // two overlap.
    shop.AddComponent<ui::Canvas>().SetSortingOrder(1);
    auto& panel = b.Add<ui::Image>(shop, {0.5f, 0.5f}, {}, {900, 600});
    panel.cornerRadius = 40;
    for (int i = 0; i < 2; ++i) {
        auto& box = b.Add<ui::Image>(panel.gameObject(), {0, 1}, {40 + 120.0f * i, -40}, {80, 80});
        auto& toggle = box.gameObject().AddComponent<ui::Toggle>();
        // The mark is a child of the box, and the toggle keeps a pointer to it; both belong to the
        // scene.
        toggle.graphic = &b.Add<ui::Image>(box.gameObject(), {0.5f, 0.5f}, {}, {60, 60});
    }
    auto& list = b.Add<ui::Image>(panel.gameObject(), {0.5f, 0}, {0, 40}, {820, 400});
    // Clips the cards to the list's 820 by 400 units.
    list.gameObject().AddComponent<ui::Mask>();
    // Four columns and ten rows. Card 5 lands in column 1, row 1, at {215, -140}. The last column
    // ends at 10 + 615 + 195 = 820, the list's width. Row 3 starts at -400, its lower edge, so 12
    // cards are in view and 28 lie outside the mask yet still exist as elements.
    for (int i = 0; i < 40; ++i) {
        auto& card = b.Add<ui::Image>(list.gameObject(), {0, 1},
                                      {10 + 205.0f * (i % 4), -10 - 130.0f * (i / 4)}, {195, 120});
        card.cornerRadius = 16;
        card.gameObject().AddComponent<ui::Button>();
        b.Add<ui::Image>(card.gameObject(), {0, 0.5f}, {10, 0}, {64, 64});
        b.Label(card.gameObject(), fmt::format("Boost {}", i), {1, 1}, {110, 50});
        b.Label(card.gameObject(), fmt::format("{} coins", 100 * i), {1, 0}, {110, 50});
    }
}

// Microseconds, one list per benchmark, read by main at the end.
std::vector<double> g_route, g_draw;

// Times one step on a fresh engine holding the whole interface. Taking the step as a template
// parameter lets the compiler inline it, so the call adds next to nothing to samples this short.
template <typename Step>
void Measure(benchmark::State& state, std::vector<double>& samples, Step step) {
    Engine engine;
    BuildHud(engine);
    // Input owns the backend; the reference is for placing the touches.
    auto& fingers = engine.System<Input>().SetBackend(std::make_unique<ManualInput>());
    auto& render = engine.System<RenderSystem>();
    render.SetBackend(std::make_unique<NullRenderBackend>());
    // Neither touch is lifted again, so both stay held and each routing step has two pointers to
    // follow.
    fingers.SetTouch(0, {100, 620});   // on the left control
    fingers.SetTouch(1, {1000, 400});  // on a card
    // Starts the objects and lets the new touches go through their first frames before timing.
    engine.RunFrames(2);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step(engine, render);
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
}

void BM_UiRoute(benchmark::State& state) {
    // Input goes first, so the interface routes the touches of the current frame. Its small cost
    // is part of the sample.
    Measure(state, g_route, [](Engine& engine, RenderSystem&) {
        engine.System<Input>().BeginFrame();
        engine.System<ui::UiSystem>().BeginFrame();
    });
}
BENCHMARK(BM_UiRoute)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_UiDraw(benchmark::State& state) {
    // No input or update step runs here, so the picture stays the same from sample to sample.
    Measure(state, g_draw, [](Engine&, RenderSystem& render) { render.Render(); });
}
BENCHMARK(BM_UiDraw)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("FIGURE ui_route_us %.1f us\n", Median(g_route));
    std::printf("FIGURE ui_draw_us %.1f us\n", Median(g_draw));
    return 0;
}
