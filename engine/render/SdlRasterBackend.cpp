/*
 * Rasterizes each frame into a CPU pixel buffer, uploads it to a streaming texture and stretches
 * that texture over the renderer's whole output. Render first brings the texture and the
 * rasterizer to the current output size, and Present shows whatever was uploaded last. The SDL
 * renderer is borrowed and never destroyed here, so it must outlive this object.
 */
#include "engine/render/SdlRasterBackend.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/RenderFrame.h"

namespace bopli {

SdlRasterBackend::SdlRasterBackend(SDL_Renderer* renderer) : m_renderer(renderer) {}

SdlRasterBackend::~SdlRasterBackend() {
    if (m_texture)
        SDL_DestroyTexture(m_texture);
}

bool SdlRasterBackend::DrawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0)
        return false;
    if (info.flags & SDL_RENDERER_SOFTWARE)
        return true;
    // The six-character prefix takes in "opengles2" as well as "opengl". Other drivers without the
    // software flag count as hardware.
    if (std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    // Mesa's CPU drivers: llvmpipe, softpipe, swrast. The GL renderer's context is current.
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
                    std::strstr(name, "swrast"));
}

Vector2 SdlRasterBackend::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRasterBackend::Render(const RenderFrame& frame) {
    const Vector2 size = outputSize();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (w <= 0 || h <= 0)
        return;
    if (w != m_textureWidth || h != m_textureHeight) {
        if (m_texture)
            SDL_DestroyTexture(m_texture);
        // The rasterizer's texels: R in the low byte.
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888,
                                      SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!m_texture) {
            Log::Error("SdlRasterBackend: no frame texture: {}", SDL_GetError());
            // Zero never matches a drawable size, so the next Render tries to create the texture
            // again; until then Present does nothing.
            m_textureWidth = m_textureHeight = 0;
            return;
        }
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
        m_textureWidth = w;
        m_textureHeight = h;
        m_raster.Resize(w, h);
    }
    m_raster.Render(frame);
    // The pitch is one row of four-byte pixels without padding, for example 1920 * 4 = 7680 bytes.
    SDL_UpdateTexture(m_texture, nullptr, m_raster.pixels(), w * 4);
}

void SdlRasterBackend::Present() {
    if (!m_texture)
        return;
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
}

}  // namespace bopli
