/*
 * Draws a scene holding just a camera into a 64x48 in-memory surface and compares its first pixel
 * with the camera's background colour.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRasterBackend.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace bopli {
namespace {

// A window stand-in: SDL's software renderer on a surface of its own.
TEST(SdlRasterBackendTest, ShowsTheRasterizedFrameThroughASoftwareRenderer) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer) << SDL_GetError();
    EXPECT_TRUE(SdlRasterBackend::DrawsInSoftware(renderer));
    {
        // The backend holds the raw renderer, so this block destroys the engine before
        // SDL_DestroyRenderer runs.
        Engine engine;
        auto& render = engine.System<RenderSystem>();
        render.SetBackend(std::make_unique<SdlRasterBackend>(renderer));
        EXPECT_EQ(render.screenSize(), Vector2(64, 48));
        auto& camera = engine.activeScene().CreateObject("camera").AddComponent<Camera2D>();
        camera.SetBackgroundColor(Color::Hex(0x336699));
        render.Render();
        // RGBA32 puts the bytes in memory as R, G, B, A on either endianness, so the first four
        // are the top-left pixel in Color32's order.
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        const Color32 seen{pixels[0], pixels[1], pixels[2], pixels[3]};
        EXPECT_TRUE(test::Near(seen, Color::Hex(0x336699).ToColor32(), 1)) << seen;
        render.ClearBackend();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace bopli
