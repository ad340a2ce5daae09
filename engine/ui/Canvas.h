#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace bopli::ui {

class Graphic;

enum class CanvasScaleMode : uint8_t {
    ConstantPixelSize,   // scaleFactor pixels per canvas unit
    ScaleToFit,          // the whole reference resolution fits on the screen
    MatchWidthOrHeight,  // between the width's and the height's scale, by matchWidthOrHeight
};

// The root of a screen-space interface: its rect is the whole screen in canvas units, scaled
// from a reference resolution so that layouts hold at any window size. It draws its object's
// hierarchy in order (children over parents, later siblings over earlier ones) after the world;
// canvases with a higher sorting order draw over the others and take the pointer first. A
// Canvas lower in another canvas's hierarchy is a root of its own.
//   auto& canvas = scene.CreateObject("Hud").AddComponent<ui::Canvas>();
//   canvas.scaleMode = ui::CanvasScaleMode::MatchWidthOrHeight;
//   canvas.matchWidthOrHeight = 0.5f;
class Canvas : public Renderer {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0;  // 0: follow the width, 1: follow the height
    float scaleFactor = 1;         // for ConstantPixelSize

    Canvas() { SetSpace(DrawSpace::Screen); }

    int sortingOrder() const { return orderInLayer(); }
    void SetSortingOrder(int order) { SetSorting(sortingLayer(), order); }

    // Pixels per canvas unit on a screen of this size.
    float ScaleFor(Vector2 screen) const;
    // The screen in canvas units, origin at the bottom left.
    RectFrame RootFrame(Vector2 screen) const;
    // The render system's output size.
    static Vector2 ScreenSize();

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list, const RenderContext& context) override;

private:
    friend class UiSystem;

    // One entry of the layout, in draw order. A graphic draws in its frame with y down (origin
    // at its pivot, rect in that frame); clips are pixel rects.
    struct Item {
        enum class Kind : uint8_t { Graphic, PushClip, PopClip };
        Kind kind = Kind::Graphic;
        Graphic* graphic = nullptr;
        Affine2 toScreen;
        Rect rect{0, 0, 0, 0};
        Rect clip{0, 0, 0, 0};  // what the graphic may cover; for PushClip, the new clip
    };

    // Lays the hierarchy out for a screen: its active graphics and masks' clips in draw order.
    const std::vector<Item>& Layout(Vector2 screen);
    // The top-most raycast target under a pixel, in the last layout.
    Graphic* Raycast(Vector2 pixel) const;
    void Visit(GameObject& object, const RectFrame& frame, const Rect& clip);

    std::vector<Item> m_items;
};

}  // namespace bopli::ui
