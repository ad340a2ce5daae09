// The game's command line: plays in a window, or headless for checks and tools.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/GameApp.h"
#include "engine/platform/FrontEnd.h"
#include "game/gameplay/level/LevelCheck.h"

int main(int argc, char** argv) {
    using namespace bopli;
    CLI::App cli{"BOPLI, a rolling-ball platformer"};
    bool headless = false;
    float seconds = 10;
    std::string settingsFile;
    std::string dataDirectory;
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--seconds", seconds, "Game seconds to run headless")
        ->check(CLI::PositiveNumber);
    cli.add_option("--settings", settingsFile, "Settings file (JSON)");
    cli.add_option("--data-dir", dataDirectory, "Where the saved progress lives");
    std::string screenshot;
    cli.add_option("--screenshot", screenshot, "Render headless and write a PNG after --seconds");
    bool fullscreen = false;
    cli.add_flag("--fullscreen", fullscreen, "Start in fullscreen (F11 toggles)");
    std::vector<std::string> levelsToCheck;
    cli.add_option("--check-level", levelsToCheck, "Check level files (.tmj) and exit");
    CLI11_PARSE(cli, argc, argv);

    if (!levelsToCheck.empty())
        return RunLevelCheck(levelsToCheck, std::cout);

    Settings settings = Settings::Load(settingsFile);
    if (!dataDirectory.empty())
        settings.dataDirectory = dataDirectory;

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
