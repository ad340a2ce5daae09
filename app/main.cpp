// The game's command line: plays in a window, or headless for checks and tools.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/GameApp.h"
#include "app/LevelPlay.h"
#include "engine/platform/FrontEnd.h"
#include "game/gameplay/level/LevelCheck.h"

int main(int argc, char** argv) {
    using namespace bopli;
    CLI::App cli{"BOPLI, a rolling-ball platformer"};
    bool headless = false;
    float seconds = 10;
    std::string settingsFile;
    std::string dataDirectory;
    LevelPlayOptions play;
    cli.add_flag("--headless", headless, "Run without a window");
    auto* secondsOption =
        cli.add_option("--seconds", seconds,
                       "Game seconds to run headless (with --level: the time limit, default 120)")
            ->check(CLI::PositiveNumber);
    cli.add_option("--settings", settingsFile, "Settings file (JSON)");
    cli.add_option("--data-dir", dataDirectory, "Where the saved progress lives");
    std::string screenshot;
    cli.add_option("--screenshot", screenshot, "Render headless and write a PNG after --seconds");
    int width = 1280, height = 720;
    cli.add_option("--width", width, "Screenshot width in pixels")->check(CLI::Range(64, 4096));
    cli.add_option("--height", height, "Screenshot height in pixels")->check(CLI::Range(64, 4096));
    bool fullscreen = false;
    cli.add_flag("--fullscreen", fullscreen, "Start in fullscreen (F11 toggles)");
    std::vector<std::string> levelsToCheck;
    cli.add_option("--check-level", levelsToCheck, "Check level files (.tmj) and exit");
    auto* levelOption = cli.add_option(
        "--level", play.level,
        "Play this level: with --headless and --script print the result as JSON; with "
        "--screenshot write the frame --seconds after its start");
    cli.add_option("--script", play.script, "Input timeline for --level")->needs(levelOption);
    bool fps = false;
    cli.add_flag("--fps", fps,
                 "With --level: play it in a window and print the frames per second of the "
                 "first --seconds (default 10) of play")
        ->needs(levelOption);
    CLI11_PARSE(cli, argc, argv);

    if (!levelsToCheck.empty())
        return RunLevelCheck(levelsToCheck, std::cout);

    Settings settings = Settings::Load(settingsFile);
    if (!dataDirectory.empty())
        settings.dataDirectory = dataDirectory;

    if (!play.level.empty() && !screenshot.empty()) {
        play.screenshotPath = screenshot;
        play.screenshotAfter = seconds;
        play.screenshotSize = {static_cast<float>(width), static_cast<float>(height)};
        return RunLevelScreenshot(std::move(settings), play, std::cout);
    }
    if (fps) {
        play.limitSeconds = 1e6f;  // the measure ends the run
        return RunLevelFps(std::move(settings), play, seconds, std::cout);
    }
    if (!play.level.empty()) {
        if (!headless || play.script.empty()) {
            std::cerr << "--level plays headless from a timeline: add --headless and --script, "
                         "or --screenshot\n";
            return 1;
        }
        if (secondsOption->count() > 0)
            play.limitSeconds = seconds;
        return RunLevelPlay(std::move(settings), play, std::cout);
    }

    GameApp app(std::move(settings), headless || !screenshot.empty());
    if (!screenshot.empty()) {
        FrontEndOptions options;
        options.headless = true;
        options.screenshotAfter = seconds;
        options.screenshotPath = screenshot;
        return FrontEnd(app.engine(), options).Run();
    }
    if (headless) {
        app.RunHeadless(seconds);
        return 0;
    }
    FrontEndOptions options;
    options.window.fullscreen = fullscreen;
    return FrontEnd(app.engine(), options).Run();
}
