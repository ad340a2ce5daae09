/*
 * Turns headless plays into pictures and position lists. PlayLevel runs a timeline and calls an
 * OverviewDrawing after the frames of play; that object gathers samples and strokes, and at the
 * end draws the level while the engine still exists. It keeps the finished image itself, because
 * PlayLevel destroys its game before it returns. RunOverviewAll first boots a game to read the
 * level order, then plays the levels one after another, so no two games share the global state at
 * once.
 */
#include "app/LevelOverview.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "app/GameApp.h"
#include "app/LevelPlay.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "game/boot/BootScenes.h"
#include "game/core/GameAssetManager.h"
#include "game/core/GameConstant.h"
#include "game/core/LevelOrder.h"
#include "game/gameplay/CameraMovement.h"
#include "game/gameplay/Layers.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {

// A jump of the ball further than this in one frame (a revive, a teleport) starts a new stroke.
constexpr float kStrokeBreak = 2;
// Trace points closer than this to the last one are dropped.
constexpr float kTraceStep = 0.1f;
constexpr int kMaxPixels = 4096;
constexpr int kSheetColumns = 2;
constexpr int kSheetGap = 8;

// The box around the level's borders.
std::optional<Bounds2D> LevelArea(Scene& scene) {
    // Stays empty when no live border object has a collider, which Draw reports as an error. Boxes
    // of (0, 0) to (4, 1) and (3, -2) to (5, 0) grow to (0, -2) to (5, 1).
    std::optional<Bounds2D> area;
    for (const auto& object : scene.objects()) {
        if (object->isDestroyed() || object->layer() != Layers::Border)
            continue;
        for (Collider2D* collider : object->GetComponents<Collider2D>()) {
            const Bounds2D b = collider->bounds();
            area =
                area ? Bounds2D::FromMinMax(
                           {std::min(area->min().x, b.min().x), std::min(area->min().y, b.min().y)},
                           {std::max(area->max().x, b.max().x), std::max(area->max().y, b.max().y)})
                     : b;
        }
    }
    return area;
}

// Traces the ball over the play and draws the level with the trace at its end.
class OverviewDrawing : public LevelPlayObserver {
public:
    // Without a width it only traces.
    explicit OverviewDrawing(int width) : m_width(width) {}

    void OnFrame(Engine& engine) override {
        GameObject* ball = engine.activeScene().FindWithTag(GameConstant::TAG_PLAYER);
        if (!ball)
            return;
        const Vector3 p3 = ball->transform().position();
        const Vector2 p{p3.x, p3.y};
        if (!m_start)
            m_start = Time::time();
        m_samples.push_back({Time::time() - *m_start, p});
        // The samples above keep each frame's position, while the strokes are thinned. The
        // distance is measured to the last kept point, so slow movement adds up: with steps of
        // 0.04 two points are dropped and the third, at 0.12, is kept.
        if (m_strokes.empty() || Distance(p, m_strokes.back().back()) > kStrokeBreak)
            m_strokes.push_back({p});
        else if (Distance(p, m_strokes.back().back()) >= kTraceStep)
            m_strokes.back().push_back(p);
    }

    void OnEnd(Engine& engine) override {
        // Runs inside PlayLevel, before the game is torn down; with width 0, as TracePath uses,
        // nothing is drawn.
        if (m_width > 0)
            m_picture = Draw(engine);
    }

    std::vector<Vector2> Path() const {
        std::vector<Vector2> path;
        for (const Sample& sample : m_samples)
            path.push_back(sample.at);
        return path;
    }

    const std::optional<Image>& picture() const { return m_picture; }

    // One line per frame of play: "<seconds> <x> <y>", seconds from the start of play.
    bool WriteTrace(const std::string& path) const {
        std::ofstream out(path);
        for (const Sample& sample : m_samples)
            out << fmt::format("{:.4f} {:.3f} {:.3f}\n", sample.time, sample.at.x, sample.at.y);
        // Closing first writes out the buffered lines, so the test below also catches a disk that
        // fills up at the end. A file that would not open fails the same test.
        out.close();
        if (!out)
            Log::Error("overview: cannot write the trace '{}'", path);
        return static_cast<bool>(out);
    }

private:
    static float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    std::optional<Image> Draw(Engine& engine) {
        Scene& scene = engine.activeScene();
        const std::optional<Bounds2D> area = LevelArea(scene);
        Camera2D* camera = Camera2D::main();
        // Borders without width or height are refused, since the height below divides by the
        // area's width.
        if (!area || !camera || area->size().x <= 0 || area->size().y <= 0) {
            Log::Error("overview: no level with borders and a camera to draw");
            return std::nullopt;
        }
        // Keeps the level's proportions: 1600 pixels for an area of 40 by 20 units gives 800. The
        // clamp can break them for very flat or very tall levels, and the camera size below makes
        // up for that.
        const int height =
            std::clamp(static_cast<int>(std::lround(m_width * area->size().y / area->size().x)), 64,
                       kMaxPixels);
        for (CameraMovement* movement : scene.FindObjectsOfType<CameraMovement>())
            movement->SetEnabled(false);
        // The canvases of all scenes are switched off, so the interface does not cover the level.
        engine.scenes().ForEachScene([](Scene& each) {
            for (ui::Canvas* canvas : each.FindObjectsOfType<ui::Canvas>())
                canvas->SetEnabled(false);
        });
        const float z = camera->gameObject().transform().position().z;
        camera->gameObject().transform().SetPosition({area->center.x, area->center.y, z});
        // Half the view's height, large enough for both directions. With 1600 by 800 pixels and
        // extents of 20 by 10, both terms are 10. For an area of 100 by 2 the height is raised
        // from 32 to 64, and the second term, 50 * 64 / 1600 = 2, wins over 1 so that the full
        // width fits.
        camera->SetOrthographicSize(
            std::max(area->extents.y, area->extents.x * height / static_cast<float>(m_width)));
        const float pixelsPerUnit = m_width / area->size().x;
        for (const std::vector<Vector2>& stroke : m_strokes) {
            auto& line = scene.CreateObject("overview-trace").AddComponent<LineRenderer>();
            line.SetUseWorldSpace(true);
            line.SetPoints(stroke);
            // At least 0.12 units, or about 2.5 pixels on large levels: 40 units across 1600
            // pixels give 0.0625 and so 0.12, while 100 units give 0.156.
            line.SetWidth(std::max(0.12f, 2.5f / pixelsPerUnit));
            line.SetColor(Color{1, 0.2f, 0.55f, 0.9f});
            line.SetJoin(LineJoin::Round);
            line.SetCap(LineCap::Round);
            line.SetSorting(SortingLayers::Effects, 1000);
        }
        auto& render = engine.System<RenderSystem>();
        auto& raster = render.SetBackend(std::make_unique<RasterRenderBackend>(m_width, height));
        render.Render();  // no frame more: the end of a play may already have a scene queued
        return raster.Snapshot();
    }

    struct Sample {
        float time;
        Vector2 at;
    };

    int m_width;
    std::optional<float> m_start;
    std::vector<Sample> m_samples;
    std::vector<std::vector<Vector2>> m_strokes;
    std::optional<Image> m_picture;
};

// The level's own timeline. A boss level's buys boosts, so without coins the timeline that
// wins without them plays, where there is one.
std::string DefaultTimeline(const LevelOverviewOptions& options) {
    const std::filesystem::path dir(options.scriptDir);
    const std::filesystem::path noBoosts = dir / (options.level + ".no-boosts.script");
    // A level without the boostless file falls back to its normal timeline, even with no coins.
    if (options.coins == 0 && std::filesystem::exists(noBoosts))
        return noBoosts.string();
    return (dir / (options.level + ".script")).string();
}

// Plays the level and returns its overview, after printing the result line.
std::optional<Image> Overview(const Settings& settings, const LevelOverviewOptions& options,
                              std::ostream& out) {
    const std::string script = options.script.empty() ? DefaultTimeline(options) : options.script;
    ScriptParseResult timeline = ScriptedInput::Load(script);
    if (!timeline) {
        Log::Error("{}", timeline.error);
        return std::nullopt;
    }
    LevelPlayOptions play;
    play.level = options.level;
    play.script = script;
    play.limitSeconds = options.limitSeconds;
    play.coins = options.coins;
    play.move = options.move;
    OverviewDrawing drawing(options.width);
    // The outcome is printed but does not decide the result: a play that failed or timed out still
    // yields its picture if Draw found a level.
    out << PlayLevel(settings, play, std::move(*timeline.input), &drawing).ToJson() << std::endl;
    if (!options.tracePath.empty() && !drawing.WriteTrace(options.tracePath))
        return std::nullopt;
    return drawing.picture();
}

}  // namespace

std::optional<std::vector<Vector2>> TracePath(const Settings& settings, const std::string& level,
                                              const std::string& script) {
    ScriptParseResult timeline = ScriptedInput::Load(script);
    if (!timeline || !std::filesystem::exists(script))
        return std::nullopt;
    LevelPlayOptions play;
    play.level = level;
    play.script = script;
    OverviewDrawing trace(0);
    const LevelPlayResult result = PlayLevel(settings, play, std::move(*timeline.input), &trace);
    // A run whose play did not begin reports time 0. A timeout before play is not caught here and
    // gives an empty path.
    if (result.outcome == "failed" && result.time == 0)
        return std::nullopt;  // not a level of the game's resources
    return trace.Path();
}

namespace {

// The default level order of the game's level scene data (after a boot without a level).
std::vector<std::string> DefaultOrder(const Settings& settings) {
    GameApp app(settings, true, ProgressStore::InMemory);
    // Gives up with an empty order after 600 frames or a failed boot. The order can be read once
    // the main scene is active and the api exists.
    for (int frame = 0; frame < 600 && !app.bootFailed(); ++frame) {
        if (app.engine().activeScene().name() == BootScenes::kMain && GameAssetManager::api) {
            const std::string* data =
                GameAssetManager::api->GetSceneData(GameAssetManager::kBundleSceneLevel);
            return data ? LevelOrder::Parse(*data).names : std::vector<std::string>{};
        }
        app.engine().RunFrames(1);
    }
    return {};
}

// The pictures in rows of kSheetColumns, each scaled to the first one's width.
Image ContactSheet(const std::vector<Image>& pictures) {
    const int cell = pictures.front().width;
    std::vector<int> rowHeights;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (i % kSheetColumns == 0)
            rowHeights.push_back(0);
        // A row is as high as its tallest picture: heights of 800, 600 and 700 give rows of 800
        // and 700.
        rowHeights.back() = std::max(rowHeights.back(), pictures[i].height);
    }
    Image sheet;
    // A gap runs along both edges and between the columns: cells of 1600 make 2 * 1600 + 3 * 8 =
    // 3224 pixels. Rows of 800 and 700 make a height of 8 + 808 + 708 = 1524.
    sheet.width = kSheetColumns * cell + (kSheetColumns + 1) * kSheetGap;
    sheet.height = kSheetGap;
    for (int h : rowHeights)
        sheet.height += h + kSheetGap;
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 40);
    int top = kSheetGap;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Image& picture = pictures[i];
        const int left = kSheetGap + static_cast<int>(i % kSheetColumns) * (cell + kSheetGap);
        for (int y = 0; y < picture.height; ++y) {
            // The copy is limited to the cell, so a line of pixels cannot run into the next
            // column. A picture shorter than its row leaves background below it.
            const int width = std::min(picture.width, cell);
            std::copy_n(&picture.rgba[static_cast<std::size_t>(y) * picture.width * 4], width * 4,
                        &sheet.rgba[(static_cast<std::size_t>(top + y) * sheet.width + left) * 4]);
        }
        // Moves down after the last column of a row; an unfinished last row has nothing after it.
        if (i % kSheetColumns == kSheetColumns - 1)
            top += rowHeights[i / kSheetColumns] + kSheetGap;
    }
    return sheet;
}

}  // namespace

int RunLevelOverview(Settings settings, const LevelOverviewOptions& options,
                     const std::string& path, std::ostream& out) {
    const std::optional<Image> picture = Overview(settings, options, out);
    return picture && SavePng(*picture, path) ? 0 : 1;
}

int RunOverviewAll(Settings settings, const LevelOverviewOptions& options, const std::string& dir,
                   std::ostream& out) {
    const std::vector<std::string> order = DefaultOrder(settings);
    if (order.empty()) {
        Log::Error("overview: the game has no default level order");
        return 1;
    }
    std::error_code error;
    // An error is not reported here; a missing directory shows as failed saves below.
    std::filesystem::create_directories(dir, error);
    std::vector<Image> pictures;
    int status = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        LevelOverviewOptions each = options;
        each.level = order[i];
        std::optional<Image> picture = Overview(settings, each, out);
        const std::string path =
            (std::filesystem::path(dir) / fmt::format("{:02}-{}.png", i + 1, order[i])).string();
        // One bad level sets the status and the loop goes on; the contact sheet closes up without
        // its picture.
        if (!picture || !SavePng(*picture, path)) {
            status = 1;
            continue;
        }
        pictures.push_back(std::move(*picture));
    }
    // The empty test comes first, because ContactSheet reads the first picture to get its cell
    // width.
    if (pictures.empty() || !SavePng(ContactSheet(pictures),
                                     (std::filesystem::path(dir) / "contact-sheet.png").string()))
        return 1;
    return status;
}

}  // namespace bopli
