/*
 * Flattens an object hierarchy into a list of graphics and clip changes, which Draw plays forwards
 * and Raycast searches backwards. Layout rebuilds the list on each call, while Raycast relies on
 * what the last Layout left, so a layout must come first. The items hold plain Graphic pointers
 * and are good only while those graphics exist.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectMath.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

namespace bopli::ui {

namespace {

// Rects that don't overlap give a zero size, never a negative one.
Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Graphics draw with y down: the frame mirrored, and the rect with it.
constexpr Affine2 kFlipY{1, 0, 0, -1, 0, 0};

}  // namespace

float Canvas::ScaleFor(Vector2 screen) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize)
        return scaleFactor > 0 ? scaleFactor : 1;
    // Sizes of zero or less would break the division or the logarithms below, so they fall back to
    // a scale of 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    // The smaller ratio wins: 1920x720 against a 1280x720 reference gives 1.5 and 1, so the scale
    // is 1.
    if (scaleMode == CanvasScaleMode::ScaleToFit)
        return std::min(byWidth, byHeight);
    // Blended in log space, so that halfway between x2 and x0.5 is x1.
    return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), Clamp01(matchWidthOrHeight)));
}

RectFrame Canvas::RootFrame(Vector2 screen) const {
    // Canvas y points up and pixel y down, hence the negative scale and the shift by the screen
    // height. At scale 2 on 2560x1440 the rect is 1280x720, and canvas y 720 lands on pixel row
    // 1440 - 2 * 720 = 0.
    const float s = ScaleFor(screen);
    return {{0, 0, screen.x / s, screen.y / s}, {s, 0, 0, -s, 0, screen.y}};
}

Vector2 Canvas::ScreenSize() {
    return Engine::Current().System<RenderSystem>().screenSize();
}

const std::vector<Canvas::Item>& Canvas::Layout(Vector2 screen) {
    m_items.clear();
    Visit(gameObject(), RootFrame(screen), {0, 0, screen.x, screen.y});
    return m_items;
}

// Emits the object's own graphics before its mask's clip, so a mask cuts its children but not
// itself. The recursion keeps each PushClip paired with a PopClip after the subtree.
void Canvas::Visit(GameObject& object, const RectFrame& frame, const Rect& clip) {
    const Rect& r = frame.rect;
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->isActiveAndEnabled()) {
            // Mirroring turns the top edge into the start of the rect: y -10 with height 40
            // becomes y -30, still 40 high.
            m_items.push_back({Item::Kind::Graphic,
                               graphic,
                               frame.toScreen * kFlipY,
                               {r.x, -(r.y + r.height), r.width, r.height},
                               clip});
        }
    }
    const Mask* mask = object.GetComponent<Mask>();
    const bool clips = mask && mask->isActiveAndEnabled();
    Rect inner = clip;
    if (clips) {
        // Intersecting with the enclosing clip means a nested mask can only narrow what is
        // visible.
        inner = Intersection(clip, TransformBounds(frame.toScreen, r));
        m_items.push_back({Item::Kind::PushClip, nullptr, {}, {0, 0, 0, 0}, inner});
    }
    for (Transform* child : object.transform().children()) {
        GameObject& next = child->gameObject();
        // A nested canvas lays out its own hierarchy; walking into it here would draw it twice.
        if (!next.activeInHierarchy() || next.GetComponent<Canvas>())
            continue;
        const auto* rt = next.GetComponent<RectTransform>();
        // A child without a RectTransform hands its parent's frame on unchanged.
        Visit(next, rt ? rt->FrameIn(frame) : frame, inner);
    }
    if (clips)
        m_items.push_back({Item::Kind::PopClip, nullptr, {}, {0, 0, 0, 0}, clip});
}

Graphic* Canvas::Raycast(Vector2 pixel) const {
    // Later items draw over earlier ones, so the first hit from the back is the top-most.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (it->kind != Item::Kind::Graphic || !it->graphic->raycastTarget)
            continue;
        if (!Contains(it->clip, pixel))
            continue;
        if (it->graphic->HitTest(it->toScreen.Inverse().Apply(pixel), it->rect))
            return it->graphic;
    }
    return nullptr;
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Engine::Current().System<UiSystem>().Add(*this);
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    if (auto* system = Engine::Current().FindSystem<UiSystem>())
        system->Remove(*this);
}

void Canvas::Draw(DrawList& list, const RenderContext& context) {
    for (const Item& item : Layout(context.screenSize)) {
        switch (item.kind) {
            case Item::Kind::Graphic:
                list.SetTransform(item.toScreen);
                item.graphic->Populate(list, item.rect);
                break;
            case Item::Kind::PushClip:
                // The clip is already in pixels, so the transform of the last graphic must not
                // apply to it.
                list.SetTransform({});
                list.PushClipRect(item.clip);
                break;
            case Item::Kind::PopClip:
                list.PopClipRect();
                break;
        }
    }
}

}  // namespace bopli::ui
