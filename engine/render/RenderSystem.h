#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextCache.h"

namespace bopli {

class Camera2D;
class Renderer;
struct RenderContext;

// At the end of every frame, asks the active renderers of the live scenes (the active one and
// the surviving one) to draw, sorts the commands and hands the frame to the backend: each
// camera's view of the world in ascending depth, then the screen-space layer over everything.
// Without a backend nothing is collected (cheap headless runs); the screen then has the size
// set with SetScreenSizeWithoutBackend.
//   auto& render = Engine::Current().System<RenderSystem>();
//   render.SetBackend(std::make_unique<RasterRenderBackend>(1280, 720));
//   render.RequestScreenshot("shot.png");
class RenderSystem : public EngineSystem {
public:
    using ScreenshotDone = std::function<void(bool saved)>;

    RenderSystem();
    ~RenderSystem() override;

    int Order() const override { return 1000; }
    void EndFrame() override { Render(); }

    template <typename T>
    T& SetBackend(std::unique_ptr<T> backend) {
        T& ref = *backend;
        m_backend = std::move(backend);
        return ref;
    }
    void ClearBackend() { m_backend.reset(); }
    // The screen the camera and the UI fit while there is no backend (1280x720 by default).
    void SetScreenSizeWithoutBackend(Vector2 size) { m_sizeWithoutBackend = size; }
    RenderBackend* backend() const { return m_backend.get(); }

    // Collects, sorts, draws and presents a frame now.
    void Render();
    // Output pixels: the backend's, or the size without a backend.
    Vector2 screenSize() const;

    // Saved after the next frame is drawn, before it is shown; done, if given, learns whether
    // the file was written.
    void RequestScreenshot(std::string path, ScreenshotDone done = {});

    FontLibrary& fonts() { return m_fonts; }
    TextCache& text() { return *m_text; }
    // The box of a screen-space text, in pixels.
    Vector2 MeasureText(std::string_view text, const TextStyle& style);

    Camera2D* mainCamera() const;
    const std::vector<Camera2D*>& cameras() const { return m_cameras; }
    // The last frame's commands.
    const DrawList& drawList() const { return m_list; }
    const RenderFrame& lastFrame() const { return m_frame; }

private:
    friend class Renderer;
    friend class Camera2D;

    struct Screenshot {
        std::string path;
        ScreenshotDone done;
    };

    void Add(Renderer& renderer) { m_renderers.push_back(&renderer); }
    void Remove(Renderer& renderer);
    void Add(Camera2D& camera) { m_cameras.push_back(&camera); }
    void Remove(Camera2D& camera);
    void BuildViews(Vector2 size, RenderContext& context);
    void Collect(const RenderContext& context);
    // Draws the renderer clipped to its mask.
    void DrawMasked(Renderer& renderer, DrawList::State state, const RenderContext& context);
    void FinishScreenshots(bool rendered);

    std::unique_ptr<RenderBackend> m_backend;
    Vector2 m_sizeWithoutBackend{1280, 720};
    std::vector<Renderer*> m_renderers;  // enabled ones, in the order they were enabled
    std::vector<Camera2D*> m_cameras;
    std::vector<Camera2D*> m_drawOrder;
    DrawList m_list;
    RenderFrame m_frame;
    FontLibrary m_fonts;
    std::unique_ptr<TextCache> m_text;
    std::vector<Screenshot> m_screenshots;
};

}  // namespace bopli
