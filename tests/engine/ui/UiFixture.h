/*
 * Drives a whole engine one frame at a time for interface tests. A test builds canvases and
 * children in the active scene, then moves scripted pointers, and each pointer change is followed
 * by one engine frame so that the systems get to handle it. The engine is shared by all helpers
 * and lives as long as one test, so nothing carries over to the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace bopli::test {

// An engine with scripted pointers over a 1280x720 screen (the render system's size without a
// backend), and helpers to build interfaces.
class UiFixture : public ::testing::Test {
protected:
    ui::Canvas& NewCanvas(const std::string& name = "Canvas") {
        return engine.activeScene().CreateObject(name).AddComponent<ui::Canvas>();
    }

    // A child object with the component, its rect at the given anchors and size.
    template <typename T>
    T& AddChild(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                Vector2 size) {
        GameObject& object = engine.activeScene().CreateObject(name, &parent);
        T& component = object.AddComponent<T>();
        auto& rt = ui::RectTransform::Of(object);
        // One vector serves as both anchors and the pivot: {0.5, 0.5} with a zero position centres
        // the rect, {0, 0} joins its lower-left corner to the parent's. As the anchors coincide,
        // sizeDelta is the full size of the rect.
        rt.anchorMin = rt.anchorMax = rt.pivot = anchor;
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return component;
    }
    template <typename T>
    T& AddChild(Component& parent, const std::string& name, Vector2 anchor, Vector2 position,
                Vector2 size) {
        return AddChild<T>(parent.gameObject(), name, anchor, position, size);
    }

    void Press(Vector2 at, int id = 0) {
        fingers.SetTouch(id, at);
        engine.RunFrames(1);
    }
    void Release(int id = 0) {
        fingers.RemoveTouch(id);
        engine.RunFrames(1);
    }
    void Tap(Vector2 at, int id = 0) {
        Press(at, id);
        Release(id);
    }

    // Members are initialised in this order, so the engine must come first: the references below
    // are all obtained from it.
    Engine engine;
    Input& input = engine.System<Input>();
    ManualInput& fingers = input.SetBackend(std::make_unique<ManualInput>());
    RenderSystem& render = engine.System<RenderSystem>();
    ui::UiSystem& ui = engine.System<ui::UiSystem>();
};

}  // namespace bopli::test
