#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace bopli::test {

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
};

}  // namespace bopli::test
