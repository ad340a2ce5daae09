/*
 * Turns the registered cameras and renderers into one frame and hands it to the backend. Render
 * builds the views first, then collects draw commands into m_list, culling against those views,
 * and sorts them into a world and a screen order. The frame only points to the list and the text
 * cache, which this system owns. Queued screenshots are finished inside Render, between drawing
 * and presenting.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"

namespace bopli {

// The cache is built on m_fonts, which is declared before m_text and so is constructed first and
// destroyed last.
RenderSystem::RenderSystem() : m_text(std::make_unique<TextCache>(m_fonts)) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Remove(Renderer& renderer) {
    std::erase(m_renderers, &renderer);
}

void RenderSystem::Remove(Camera2D& camera) {
    std::erase(m_cameras, &camera);
}

Vector2 RenderSystem::screenSize() const {
    return m_backend ? m_backend->outputSize() : m_sizeWithoutBackend;
}

void RenderSystem::RequestScreenshot(std::string path, ScreenshotDone done) {
    m_screenshots.push_back({std::move(path), std::move(done)});
}

Vector2 RenderSystem::MeasureText(std::string_view text, const TextStyle& style) {
    TextRaster raster;
    raster.font = style.font;
    // Sizes are rounded to whole pixels, halves away from zero: 15.5 becomes 16.
    raster.pixelSize = static_cast<int>(std::lround(style.size));
    raster.outlinePixels = static_cast<int>(std::lround(style.outlineWidth));
    raster.wrapPixels = static_cast<int>(std::lround(style.wrapWidth));
    raster.align = style.align;
    return m_text->Measure(text, raster);
}

// The first registered camera tagged MainCamera wins whatever its depth; otherwise the lowest
// depth does, the earlier one on a tie. Null without cameras.
Camera2D* RenderSystem::mainCamera() const {
    Camera2D* first = nullptr;
    for (Camera2D* camera : m_cameras) {
        if (camera->gameObject().CompareTag("MainCamera"))
            return camera;
        if (!first || camera->depth() < first->depth())
            first = camera;
    }
    return first;
}

void RenderSystem::Render() {
    if (!m_backend) {
        // Pending requests still end here, so their callbacks hear false instead of waiting for a
        // backend.
        FinishScreenshots(false);
        return;
    }
    const Vector2 size = m_backend->outputSize();
    RenderContext context;
    context.screenSize = size;
    // Must come before Collect, which reads the views to cull world renderers.
    BuildViews(size, context);
    Collect(context);

    m_frame.list = &m_list;
    m_frame.text = m_text.get();
    m_frame.width = static_cast<int>(size.x);
    m_frame.height = static_cast<int>(size.y);
    m_list.SortedOrder(DrawSpace::World, m_frame.worldOrder);
    m_list.SortedOrder(DrawSpace::Screen, m_frame.screenOrder);
    m_backend->Render(m_frame);
    FinishScreenshots(true);
    m_backend->Present();
    m_text->EndFrame();
}

void RenderSystem::BuildViews(Vector2 size, RenderContext& context) {
    // Sorting a copy keeps m_cameras in registration order, which mainCamera uses to settle ties;
    // the stable sort keeps that order among equal depths too.
    m_drawOrder = m_cameras;
    std::stable_sort(m_drawOrder.begin(), m_drawOrder.end(),
                     [](const Camera2D* a, const Camera2D* b) { return a->depth() < b->depth(); });
    m_frame.views.clear();
    m_frame.clearColor = Color::Black();
    const IntRect output{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    for (const Camera2D* camera : m_drawOrder) {
        RenderView view;
        view.worldToPixels = camera->WorldToScreenMatrix(size);
        view.viewport = camera->PixelViewport(size);
        view.cullingMask = camera->cullingMask();
        // On a 1280x720 output, a first camera covering all of it sets clearColor; a second camera
        // fills its own viewport through view.clear, even if the first clears nothing.
        if (camera->clear() == CameraClear::SolidColor) {
            // The first camera over the whole output clears it instead of painting over it.
            if (m_frame.views.empty() && output.Intersect(view.viewport) == output)
                m_frame.clearColor = camera->backgroundColor();
            else
                view.clear = camera->backgroundColor();
        }
        m_frame.views.push_back(view);
        context.worldViews.push_back(camera->WorldBounds(size));
    }
    context.camera = mainCamera();
    if (context.camera)
        context.pixelsPerUnit = context.camera->PixelsPerUnit(size);
}

void RenderSystem::Collect(const RenderContext& context) {
    m_list.Clear();
    // Without cameras, world renderers are skipped but screen-space ones still draw.
    const bool worldVisible = !m_frame.views.empty();
    // Draw must not enable or disable renderers: Add and Remove change the vector this loop walks.
    for (Renderer* renderer : m_renderers) {
        const bool world = renderer->space() == DrawSpace::World;
        if (world && !worldVisible)
            continue;
        if (world) {
            // A renderer that reports no bounds is never culled here.
            if (auto bounds = renderer->WorldBounds(); bounds && !context.IsVisible(*bounds))
                continue;
        }
        const GameObject& object = renderer->gameObject();
        DrawList::State state;
        state.space = renderer->space();
        state.sortingLayer = renderer->sortingLayer();
        state.orderInLayer = renderer->orderInLayer();
        // Layer 3 gives mask 8. The clamp keeps the shift within 32 bits, so layer 40 shares bit
        // 31.
        state.layerMask = 1u << std::clamp(object.layer(), 0, 31);
        state.transform = renderer->LocalToWorld();
        if (world)
            state.depth = object.transform().position().z;
        if (world && renderer->maskInteraction() == SpriteMaskInteraction::VisibleInsideMask) {
            DrawMasked(*renderer, state, context);
            continue;
        }
        m_list.SetState(state);
        renderer->Draw(m_list, context);
    }
}

void RenderSystem::DrawMasked(Renderer& renderer, DrawList::State state,
                              const RenderContext& context) {
    const auto* mask = renderer.gameObject().GetComponentInParent<SpriteMask>();
    if (!mask)
        return;
    const Affine2 localToWorld = state.transform;
    // The mask's rect is already in world space, so it is pushed before the renderer's own
    // transform is set.
    state.transform = {};
    m_list.SetState(state);
    m_list.PushClipRect(mask->WorldRect());
    m_list.SetTransform(localToWorld);
    renderer.Draw(m_list, context);
    // Balances the push, so the clip does not reach the next renderer.
    m_list.PopClipRect();
}

void RenderSystem::FinishScreenshots(bool rendered) {
    if (m_screenshots.empty())
        return;
    // The queue is emptied before any callback runs, so a callback may request another screenshot:
    // it waits for the next Render and leaves this loop undisturbed.
    auto pending = std::move(m_screenshots);
    m_screenshots.clear();
    for (Screenshot& shot : pending) {
        bool saved = false;
        if (rendered)
            saved = m_backend->SaveScreenshot(shot.path);
        else
            Log::Warning("RenderSystem: no backend to take screenshot '{}'", shot.path);
        if (shot.done)
            shot.done(saved);
    }
}

}  // namespace bopli
