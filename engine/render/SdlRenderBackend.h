#pragma once

#include <memory>

#include "engine/render/FrameTessellator.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace bopli {

// Draws frames with an SDL_Renderer: a window's (accelerated, vsync), or a software renderer
// on a surface of its own for offscreen frames. Triangles go through SDL_RenderGeometryRaw;
// textures are made per image and dropped when the image is freed.
class SdlRenderBackend : public RenderBackend {
public:
    // Draws with a renderer owned elsewhere (the window's).
    explicit SdlRenderBackend(SDL_Renderer* renderer);
    // A software renderer on an RGBA surface of this size, owned by the backend.
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height);
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;
    ~SdlRenderBackend() override;

    SDL_Renderer* renderer() const { return m_renderer; }

    Vector2 outputSize() const override;
    void Render(const RenderFrame& frame) override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    // The frame drawn last, read back from the renderer.
    Image Snapshot() const;

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    using TextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;

    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface);
    TextureHandle MakeTexture(const Image& image) const;

    SDL_Renderer* m_renderer;
    SDL_Surface* m_surface = nullptr;  // offscreen: owned with the renderer
    FrameTessellator m_tessellator;
    TextureCache<TextureHandle> m_textures;
};

}  // namespace bopli
