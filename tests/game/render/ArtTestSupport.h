#pragma once

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Preferences.h"
#include "game/core/BallAssets.h"
#include "game/core/MainModel.h"
#include "game/level/PrefabRegistry.h"
#include "game/render/LevelArt.h"

namespace bopli::test {

struct IntPoint {
    int x, y;
};
// Pixels from (x0, y0) to (x1, y1), both included.
struct PixelBox {
    int x0, y0, x1, y1;
    bool Contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    PixelBox Grown(int by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

inline Color32 PixelAt(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return {};
    const uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The pixels of a box, row by row, for comparing parts of frames.
inline std::vector<Color32> PixelsOf(const Image& image, const PixelBox& box) {
    std::vector<Color32> pixels;
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x)
            pixels.push_back(PixelAt(image, x, y));
    }
    return pixels;
}

// How many pixels of a box are not `color`.
inline int CountOther(const Image& image, const PixelBox& box, Color32 color) {
    int count = 0;
    for (Color32 c : PixelsOf(image, box))
        count += !(c == color);
    return count;
}

// How many pixels two equally sized frames differ in (by more than `tolerance` in a channel).
inline int CountDifferent(const Image& a, const Image& b, int tolerance = 0) {
    int count = 0;
    for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); i += 4) {
        bool differs = false;
        for (std::size_t k = 0; k < 4; ++k)
            differs |= std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])) > tolerance;
        count += differs;
    }
    return count;
}

// Skeleton data with the named animations (each `duration` long, looping) and skins.
inline std::shared_ptr<const SkeletonData> MakeSkeleton(const std::vector<std::string>& names,
                                                        std::vector<std::string> skins = {},
                                                        float duration = 1) {
    std::vector<AnimationData> animations;
    for (const std::string& name : names)
        animations.push_back({name, duration, true, {}});
    return std::make_shared<SkeletonData>("art", std::move(animations), std::move(skins));
}

// Adds a SkeletonAnimation playing `animation`, advanced by `time` seconds.
inline SkeletonAnimation& Animate(GameObject& object, std::shared_ptr<const SkeletonData> data,
                                  const std::string& animation, float time = 0,
                                  const std::string& skin = "") {
    auto& skeleton = object.AddComponent<SkeletonAnimation>(std::move(data));
    if (!skin.empty())
        skeleton.skeleton().SetSkin(skin);
    skeleton.state().SetAnimation(0, animation, true);
    skeleton.state().Update(time);
    return skeleton;
}

// An engine drawing through the raster backend, a camera at (x, y) seeing `halfHeight` units
// above and below.
struct ArtStage {
    Engine engine;
    RenderSystem& render = engine.System<RenderSystem>();
    RasterRenderBackend* raster = nullptr;
    Camera2D* camera = nullptr;

    ArtStage(int width, int height, Vector2 at, float halfHeight,
             Color background = Color::Hex(0x203040)) {
        raster = &render.SetBackend(std::make_unique<RasterRenderBackend>(width, height));
        GameObject& object = engine.activeScene().CreateObject("camera");
        object.transform().SetPosition({at.x, at.y, -10});
        camera = &object.AddComponent<Camera2D>();
        camera->SetOrthographicSize(halfHeight);
        camera->SetBackgroundColor(background);
    }

    GameObject& Create(const std::string& name, Vector2 at = {}) {
        GameObject& object = engine.activeScene().CreateObject(name);
        object.transform().SetPosition({at.x, at.y, 0});
        return object;
    }

    // Runs one frame (Start, updates) and returns what it drew.
    Image Frame() {
        engine.RunFrames(1);
        return raster->Snapshot();
    }

    // The pixel a world point lands on.
    IntPoint Pixel(Vector2 world) const {
        const Vector2 p = camera->WorldToScreenPoint(world, render.screenSize());
        return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
    }
    // The pixels a world rect covers.
    PixelBox Box(const Rect& world) const {
        const IntPoint a = Pixel({world.x, world.y + world.height});
        const IntPoint b = Pixel({world.x + world.width, world.y});
        return {a.x, a.y, b.x, b.y};
    }
    Color32 At(const Image& image, Vector2 world) const {
        const IntPoint p = Pixel(world);
        return PixelAt(image, p.x, p.y);
    }
    Color32 background() const { return camera->backgroundColor().ToColor32(); }
};

// A stage for level objects: the game's content, no gravity, objects built from the level
// prefabs with their art attached as the level builder does.
struct ArtWorld {
    ArtStage stage;

    ArtWorld(int width, int height, Vector2 at, float halfHeight)
        : stage(width, height, at, halfHeight) {
        Preferences::Use(KeyValueStore::InMemory());
        MainModel::ResetToDefaults();
        MainModel::LoadUserInfo();  // a fresh installation, booted
        stage.engine.System<ResourceLoader>().SetDirectory(BOPLI_BINARY_DIR "/resources");
        stage.engine.System<PhysicsWorld>().SetGravity({0, 0});
        auto assets = BallAssets::LoadResources();
        EXPECT_TRUE(assets.ok());
        if (assets.ok())
            BallAssets::Shared() = std::move(assets).value();
    }
    ~ArtWorld() { BallAssets::Shared() = BallAssets{}; }

    Scene& scene() { return stage.engine.activeScene(); }

    GameObject& Build(const std::string& className, Vector2 at,
                      TiledShape shape = TiledShape::Rectangle, std::vector<Vector2> points = {}) {
        scene().BeginBuild();
        TiledPose pose;
        pose.position = at;
        pose.points = std::move(points);
        const PrefabContext context{scene(),   nullptr,   PrefabRegistry::Global(),
                                    className, className, shape,
                                    pose,      nullptr,   className};
        const PrefabBuild built = PrefabRegistry::Global().Build(context);
        EXPECT_TRUE(built.root) << className;
        AttachArt(className, *built.root);
        scene().EndBuild();
        return *built.root;
    }

    // A painter on an object of its own, posed by a one-second animation `progress` in.
    template <typename Painter>
    Painter& Effect(Vector2 at, float progress) {
        GameObject& object = stage.Create("effect", at);
        Animate(object, MakeSkeleton({"play"}), "play", progress);
        return object.AddComponent<Painter>();
    }

    static GameObject* Find(GameObject& root, std::string_view name) {
        for (Transform* child : root.transform().children()) {
            if (child->gameObject().name() == name)
                return &child->gameObject();
        }
        return nullptr;
    }
};

}  // namespace bopli::test
