// The game in a page. The saved progress lives in the browser (a folder kept in IndexedDB);
// the game starts once the kept files are read in, and plays with its progress in memory when
// they cannot be (a progress never loaded is never saved over). Page parameters:
//   ?server=URL    base address of bopli-server (leaderboard, remote configuration, analytics)
//   ?level=NAME    plays that level straight after the boot, its progress in memory; with
//   &script=1      its input timeline (the game's own, /scripts/NAME.script) plays it
// The page reads Module.bopliFrames (frames drawn), Module.bopliFirstFrame (the time of the
// first, in the page's milliseconds), Module.bopliScene (the active scene), Module.bopliMapLevel
// (the saved map level), Module.bopliPlays (how often a level's play has begun),
// Module.bopliPlayTime (game seconds since the last began), Module.bopliBall (the ball's world
// position {x, y} after the frame, null without a ball), Module.bopliStarsLeft (what the
// level still asks for) and Module.bopliFrameMs (the milliseconds the frames took to run and
// draw, all told).
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/GameApp.h"
#include "app/LevelAlone.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/BrowserFrontEnd.h"
#include "engine/storage/BrowserFolder.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/MainModel.h"

namespace bopli {

namespace {

// The value of one parameter of the page's address; empty when absent.
EM_JS(char*, PageParameterText, (const char* name), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name)) || "";
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
});

std::string PageParameter(const char* name) {
    char* text = PageParameterText(name);
    std::string value(text);
    std::free(text);
    return value;
}

EM_JS(void, ReportFrame,
      (const char* scene, int mapLevel, int plays, float playTime, bool ball, float ballX,
       float ballY, int starsLeft, double frameMs),
      {
          Module.bopliFrames = (Module.bopliFrames || 0) + 1;
          Module.bopliFrameMs = (Module.bopliFrameMs || 0) + frameMs;
          if (Module.bopliFirstFrame == undefined)
              Module.bopliFirstFrame = performance.now();
          Module.bopliScene = UTF8ToString(scene);
          Module.bopliMapLevel = mapLevel;
          Module.bopliPlays = plays;
          Module.bopliPlayTime = playTime;
          Module.bopliBall = ball ? {x : ballX, y : ballY} : null;
          Module.bopliStarsLeft = starsLeft;
      });

// ?level=NAME: once the boot has reached the home scene, that level becomes the whole order and
// opens; with a timeline, the timeline takes the input over when play begins.
class LevelStart {
public:
    LevelStart(Engine& engine, std::string level, bool scripted)
        : m_engine(engine), m_level(std::move(level)) {
        if (!scripted)
            return;
        ScriptParseResult script = ScriptedInput::Load("/scripts/" + m_level + ".script");
        if (!script) {
            Log::Error("{}", script.error);
            return;
        }
        m_timeline = std::move(script.input);
        m_readyToken = GameController::readyEvent.Add([this] { OnPlayBegins(); });
    }
    ~LevelStart() { GameController::readyEvent.Remove(m_readyToken); }
    LevelStart(const LevelStart&) = delete;
    LevelStart& operator=(const LevelStart&) = delete;

    void AfterFrame() {
        if (m_state == LevelAloneState::Booting)
            m_state = OpenLevelAlone(m_engine, m_level);
    }

private:
    void OnPlayBegins() {
        if (m_timeline)
            PlayTimeline(m_engine, std::move(*m_timeline));
        m_timeline.reset();
    }

    Engine& m_engine;
    std::string m_level;
    std::optional<ScriptedInput> m_timeline;
    LevelAloneState m_state = LevelAloneState::Booting;
    Event<>::Token m_readyToken = 0;
};

struct Page {
    Settings settings;
    std::string level;
    bool scripted = false;
    std::unique_ptr<GameApp> app;
    std::unique_ptr<BrowserFrontEnd> front;
    std::unique_ptr<LevelStart> levelStart;
    int plays = 0;
    float playStart = 0;
    Event<>::Token playsToken = 0;
};

// Starts the game once the kept files are in.
bool Start(Page& page) {
    ProgressStore progress = ProgressStore::File;
    if (!page.level.empty()) {
        progress = ProgressStore::InMemory;
    } else {
        switch (BrowserFolder::state()) {
            case BrowserFolder::State::Loading:
            case BrowserFolder::State::None:
                return false;
            case BrowserFolder::State::Failed:
                Log::Error("the browser's storage cannot be read: progress kept in memory only");
                progress = ProgressStore::InMemory;
                break;
            case BrowserFolder::State::Ready:
                break;
        }
    }
    page.app = std::make_unique<GameApp>(page.settings, false, progress);
    page.front = std::make_unique<BrowserFrontEnd>(page.app->engine());
    if (!page.front->Open()) {
        emscripten_cancel_main_loop();
        return false;
    }
    page.playsToken = GameController::readyEvent.Add([&page] {
        ++page.plays;
        page.playStart = Time::time();
    });
    if (!page.level.empty())
        page.levelStart =
            std::make_unique<LevelStart>(page.app->engine(), page.level, page.scripted);
    return true;
}

void Step(void* data) {
    Page& page = *static_cast<Page*>(data);
    if (!page.front && !Start(page))
        return;
    const double started = emscripten_get_now();
    page.front->Frame();
    const double frameMs = emscripten_get_now() - started;
    if (page.levelStart)
        page.levelStart->AfterFrame();
    Scene& scene = page.app->engine().activeScene();
    const GameObject* ball = scene.FindWithTag(GameConstant::TAG_PLAYER);
    const Vector3 at = ball ? ball->transform().position() : Vector3{};
    ReportFrame(scene.name().c_str(), MainModel::mapLevel, page.plays,
                Time::time() - page.playStart, ball != nullptr, at.x, at.y, MainModel::remainPoint,
                frameMs);
}

}  // namespace

}  // namespace bopli

int main() {
    using namespace bopli;
    Result<Settings> loaded = Settings::Load({});
    if (!loaded.ok()) {
        Log::Error("{}", loaded.error());
        return 1;
    }
    static Page page;
    page.settings = std::move(loaded).value();
    if (const std::string server = PageParameter("server"); !server.empty()) {
        page.settings.leaderboardAddress = server;
        page.settings.serverAddressGiven = true;
    }
    page.level = PageParameter("level");
    page.scripted = PageParameter("script") == "1";
    if (page.level.empty())
        BrowserFolder::Mount(page.settings.dataDirectory);
    emscripten_set_main_loop_arg(Step, &page, 0, true);
    return 0;
}
