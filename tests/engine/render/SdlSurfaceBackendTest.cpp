/*
 * Renders a scene through the SDL surface backend and reads the result back from the window
 * itself. One camera's background colour fills the frame, so a pixel in the first and last corner
 * is enough to show that the whole surface was reached. The window is then resized, and the same
 * backend must report the new size and fill it. The engine and its backend live in an inner block,
 * so they are gone before the window is destroyed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlSurfaceBackend.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace bopli {
namespace {

// The colour SDL reads back at a pixel of the window's surface, in its own format.
Color32 SurfacePixel(SDL_Window* window, int x, int y) {
    // The surface is fetched on each call, since SDL invalidates the old one when the window is
    // resized.
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    // The pitch counts bytes, so the row is found through a byte pointer before pixels are indexed
    // as 32-bit values.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    Color32 c{0, 0, 0, 255};
    SDL_GetRGB(reinterpret_cast<const uint32_t*>(row)[x], surface->format, &c.r, &c.g, &c.b);
    return c;
}

// SDL's offscreen video: a window with a surface in memory, as on a display without a GPU.
TEST(SdlSurfaceBackendTest, DrawsIntoTheWindowsSurfaceAndFollowsItsSize) {
    // The final 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("surface", 0, 0, 64, 48, SDL_WINDOW_RESIZABLE);
    ASSERT_TRUE(window) << SDL_GetError();
    ASSERT_TRUE(SdlSurfaceBackend::Supports(window));
    {
        Engine engine;
        auto& render = engine.System<RenderSystem>();
        render.SetBackend(std::make_unique<SdlSurfaceBackend>(window));
        auto& camera = engine.activeScene().CreateObject("camera").AddComponent<Camera2D>();
        camera.SetBackgroundColor(Color::Hex(0x336699));
        EXPECT_EQ(render.screenSize(), Vector2(64, 48));
        render.Render();
        const Color32 expected = Color::Hex(0x336699).ToColor32();
        EXPECT_TRUE(test::Near(SurfacePixel(window, 0, 0), expected, 1));
        EXPECT_TRUE(test::Near(SurfacePixel(window, 63, 47), expected, 1));

        SDL_SetWindowSize(window, 100, 30);
        EXPECT_EQ(render.screenSize(), Vector2(100, 30));
        camera.SetBackgroundColor(Color::Hex(0xCC8811));
        render.Render();
        EXPECT_TRUE(test::Near(SurfacePixel(window, 99, 29), Color::Hex(0xCC8811).ToColor32(), 1));
        render.ClearBackend();
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace bopli
