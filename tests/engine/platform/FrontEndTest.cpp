/*
 * Runs the SDL front end from start to exit, without a window and with one, and checks exit codes,
 * frame counts and the pixels of saved screenshots. The fixture chooses SDL's offscreen and
 * software drivers before anything opens, and adds a camera with a plain orange background, so a
 * correct picture can be recognised by its centre pixel. The last test skips the run loop: it
 * queues SDL events by hand, lets the window poll them, runs a frame and reads what reached the
 * engine.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/FrontEnd.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlSurfaceBackend.h"
#include "tests/support/TestData.h"

namespace bopli {
namespace {

// The colour of the centre pixel of a PNG file, or nothing if it does not decode.
std::optional<Color32> CentreOf(const std::filesystem::path& path, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded)
        return std::nullopt;
    // RGBA32 names the order of the bytes in memory on any platform, so p[0] to p[3] below are
    // red, green, blue and alpha whatever format the PNG had.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    width = rgba->w;
    height = rgba->h;
    // Rows are pitch bytes apart, which can be more than width * 4. For 64 x 48 this is row 24,
    // then 32 * 4 = 128 bytes along.
    const uint8_t* p =
        static_cast<uint8_t*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
    const Color32 c{p[0], p[1], p[2], p[3]};
    // The colour was copied out above, since p points into this surface.
    SDL_FreeSurface(rgba);
    return c;
}

struct QuitAt : Component {
    long frame = 0;
    void Update() override {
        if (Time::frameCount() >= frame)
            Engine::Current().Quit();
    }
};

class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No display in tests: SDL's offscreen video, drawn in software.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The final 0 keeps a value already in the environment, so another driver can be chosen
        // from outside.
        setenv("SDL_RENDER_DRIVER", "software", 0);
        std::filesystem::remove(shot);
        auto& camera = engine.activeScene().CreateObject("camera").AddComponent<Camera2D>();
        // Comes out as 255, 128, 0 in the screenshots: 0.5 * 255 = 127.5, rounded up.
        camera.SetBackgroundColor(Color(1, 0.5f, 0));
    }
    void TearDown() override { std::filesystem::remove(shot); }

    Engine engine;
    // One file per test: the tests may run at the same time.
    const std::filesystem::path shot = test::FreshTempFolder("front-end") / "shot.png";
};

TEST_F(FrontEndTest, HeadlessRunsFixedFramesAndTakesTheScreenshotOnTime) {
    FrontEndOptions options;
    options.headless = true;
    options.window.width = 64;
    options.window.height = 48;
    // No runSeconds is given, so the screenshot itself ends the run: 0.5 s at 60 frames a second
    // is frame 30.
    options.screenshotAfter = 0.5f;
    options.screenshotPath = shot.string();
    EXPECT_EQ(FrontEnd(engine, options).Run(), 0);
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_NEAR(Time::unscaledTime(), 0.5f, 1e-4f);
    int w = 0, h = 0;
    const auto centre = CentreOf(shot, w, h);
    ASSERT_TRUE(centre);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    EXPECT_EQ(*centre, (Color32{255, 128, 0, 255}));
}

TEST_F(FrontEndTest, HeadlessDrawsNothingBeforeTheScreenshotAndStopsWhenAsked) {
    // Frame 12 comes long before the 10 s limit, which would be 600 frames, so the exit can only
    // be due to Quit.
    engine.activeScene().CreateObject("quitter").AddComponent<QuitAt>().frame = 12;
    FrontEndOptions options;
    options.headless = true;
    options.runSeconds = 10;
    EXPECT_EQ(FrontEnd(engine, options).Run(), 0);
    EXPECT_EQ(Time::frameCount(), 12);
    EXPECT_EQ(engine.System<RenderSystem>().backend(), nullptr);

    Engine timed;
    FrontEndOptions forTime;
    forTime.headless = true;
    forTime.runSeconds = 0.25f;
    EXPECT_EQ(FrontEnd(timed, forTime).Run(), 0);
    // A quarter of a second is 15 frames. The 12 of the first engine are not included, although it
    // is still alive.
    EXPECT_EQ(Time::frameCount(), 15);
}

TEST_F(FrontEndTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    FrontEndOptions options;
    options.headless = true;
    options.screenshotAfter = 0;
    options.screenshotPath = "/nonexistent-dir/shot.png";
    // The failure is expected, so its log output is swallowed. The sink is replaced by an empty
    // one as soon as the run is over, to keep later tests from being silenced.
    Log::SetSink([](LogLevel, std::string_view) {});
    EXPECT_EQ(FrontEnd(engine, options).Run(), 1);
    Log::SetSink({});
}

TEST_F(FrontEndTest, WindowedRunsInRealTimeAndReadsTheWindowBack) {
    FrontEndOptions options;
    options.window.width = 80;
    options.window.height = 60;
    options.window.vsync = false;
    options.runSeconds = 0.15f;
    options.screenshotAfter = 0.05f;
    options.screenshotPath = shot.string();
    // Without a GPU the frames stay on the window's surface, where the first one went.
    int firstFrameCalls = 0, framesOnSurface = 0, frames = 0;
    options.afterFirstFrame = [&] { ++firstFrameCalls; };
    // The backend has to be looked at during the run, as it is gone once Run returns. The cast
    // gives null for any other type and the comparison adds 0 or 1, so equal counts mean that
    // every frame was on the surface.
    options.afterFrame = [&] {
        ++frames;
        framesOnSurface +=
            dynamic_cast<SdlSurfaceBackend*>(engine.System<RenderSystem>().backend()) != nullptr;
        return true;
    };
    Log::SetSink([](LogLevel, std::string_view) {});
    const int result = FrontEnd(engine, options).Run();
    Log::SetSink({});
    ASSERT_EQ(result, 0);
    EXPECT_EQ(firstFrameCalls, 1);
    EXPECT_GT(frames, 1);
    EXPECT_EQ(framesOnSurface, frames);
    EXPECT_GE(Time::unscaledTime(), 0.15f);
    // 0.15 s at 60 frames a second is about 9 frames. With vsync off an unpaced loop could run far
    // more, and 30 leaves room for a slow machine.
    EXPECT_LT(Time::frameCount(), 30);  // held near 60 frames a second
    int w = 0, h = 0;
    const auto centre = CentreOf(shot, w, h);
    ASSERT_TRUE(centre);
    EXPECT_EQ(w, 80);
    EXPECT_EQ(*centre, (Color32{255, 128, 0, 255}));
    EXPECT_EQ(engine.System<RenderSystem>().backend(), nullptr);  // gone with the window
}

TEST_F(FrontEndTest, WindowEventsReachTheEngine) {
    Log::SetSink([](LogLevel, std::string_view) {});
    auto window = Window::Open({.width = 64, .height = 48, .vsync = false});
    Log::SetSink({});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->outputSize(), Vector2(64, 48));
    SdlInput& input = engine.System<Input>().SetBackend(std::make_unique<SdlInput>());
    std::vector<bool> focus, pause;
    engine.focusEvent.Add([&](bool f) { focus.push_back(f); });
    engine.pauseEvent.Add([&](bool p) { pause.push_back(p); });

    // SDL_PushEvent copies the event into the queue, so a local variable is enough.
    auto push = [&](Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    };
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RIGHT;
    SDL_PushEvent(&key);
    // Removes window events only, so the key press queued before it survives, and the pause list
    // starts from a known state.
    SDL_FlushEvent(SDL_WINDOWEVENT);  // whatever the window sent when it opened
    push(SDL_WINDOWEVENT_MINIMIZED);
    push(SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT_RESTORED);  // a second restore (after a maximize) is no resume
    window->PollEvents(engine, &input);
    engine.RunFrames(1);
    EXPECT_TRUE(engine.System<Input>().GetKey(Key::Right));
    // Three events give two entries: the restore that follows another restore adds nothing.
    EXPECT_EQ(pause, (std::vector<bool>{true, false}));

    push(SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT_FOCUS_GAINED);
    window->PollEvents(engine, &input);
    engine.RunFrames(1);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    // No key-up event was ever queued, so losing the focus is what let go of the key.
    EXPECT_FALSE(engine.System<Input>().GetKey(Key::Right));  // released with the focus

    SDL_Event altEnter{};
    altEnter.type = SDL_KEYDOWN;
    altEnter.key.keysym.sym = SDLK_RETURN;
    altEnter.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&altEnter);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Both events are handled in one poll: Return with Alt held is not passed on as Enter, and the
    // quit event becomes a request that the engine reports.
    window->PollEvents(engine, &input);
    engine.RunFrames(1);
    EXPECT_FALSE(engine.System<Input>().GetKeyDown(Key::Enter));  // the fullscreen toggle
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace bopli
