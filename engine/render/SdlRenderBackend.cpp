/*
 * Turns a frame into triangle batches and submits each one, with its own clip and texture, to an
 * SDL renderer. Render sweeps the texture cache, clears the target, then tessellates and draws,
 * while MakeTexture fills the cache on demand. Present shows the result, and Snapshot reads the
 * pixels back for screenshots. A non-null surface marks the offscreen form, in which the backend
 * also owns its renderer.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

namespace bopli {

// Render hands SDL a pointer to the colours inside the vertices, so the order of the r, g, b and a
// members has to agree as well as the size.
static_assert(sizeof(Color32) == sizeof(SDL_Color), "vertex colours are passed as SDL_Color");

void SdlRenderBackend::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : m_renderer(renderer) {}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : m_renderer(renderer), m_surface(surface) {}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error("SdlRenderBackend: no offscreen renderer: {}", SDL_GetError());
        // Freeing a null surface does nothing, so this path serves a failed surface as well as a
        // failed renderer.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The constructor is private, which keeps std::make_unique from calling it.
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface));
}

SdlRenderBackend::~SdlRenderBackend() {
    m_textures.Clear();  // before the renderer that made them
    if (m_surface) {
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }
}

Vector2 SdlRenderBackend::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

SdlRenderBackend::TextureHandle SdlRenderBackend::MakeTexture(const Image& image) const {
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) {
        Log::Error("SdlRenderBackend: cannot make a {}x{} texture: {}", image.width, image.height,
                   SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return TextureHandle(texture);
}

void SdlRenderBackend::Render(const RenderFrame& frame) {
    m_textures.Sweep();
    const Color32 clear = frame.clearColor.ToColor32();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(m_renderer);
    if (!frame.list)
        return;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    const Geometry& geometry = m_tessellator.Build(frame);
    // The call to front() below needs at least one vertex.
    if (geometry.vertices.empty())
        return;
    const Vertex& v = geometry.vertices.front();
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    for (const DrawBatch& batch : geometry.batches) {
        if (batch.clip.empty())
            continue;
        SDL_Texture* texture = nullptr;
        if (batch.texture) {
            texture =
                m_textures
                    .Get(batch.texture, [this](const Image& image) { return MakeTexture(image); })
                    .get();
            // A batch whose texture could not be made is skipped, because a null texture would
            // draw it as plain coloured triangles.
            if (!texture)
                continue;
        }
        const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
        SDL_RenderSetClipRect(m_renderer, &clip);
        // SDL steps through positions, colours and UVs in the same interleaved array by
        // sizeof(Vertex). Each batch passes the whole array, since its indices count from the
        // first vertex; only the index range differs. With firstIndex 6 and indexCount 3, one
        // triangle is drawn from indices 6 to 8.
        SDL_RenderGeometryRaw(m_renderer, texture, &v.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&v.color), sizeof(Vertex),
                              texture ? &v.uv.x : nullptr, sizeof(Vertex), vertexCount,
                              geometry.indices.data() + batch.firstIndex,
                              static_cast<int>(batch.indexCount), sizeof(uint32_t));
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

void SdlRenderBackend::Present() {
    SDL_RenderPresent(m_renderer);
}

Image SdlRenderBackend::Snapshot() const {
    const Vector2 size = outputSize();
    Image image{static_cast<int>(size.x), static_cast<int>(size.y), {}};
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    // A zero-sized output or a failed read gives a default Image instead of a partly filled one.
    if (image.rgba.empty() || SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                   image.rgba.data(), image.width * 4) != 0) {
        Log::Error("SdlRenderBackend: cannot read the frame back: {}", SDL_GetError());
        return {};
    }
    return image;
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path) {
    return SavePng(Snapshot(), path);
}

}  // namespace bopli
