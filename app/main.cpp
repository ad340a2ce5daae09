// The game's command line: plays in a window, or headless for checks and tools.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <iostream>

#include "app/GameApp.h"
#include "app/LayoutLog.h"
#include "app/LevelOverview.h"
#include "app/LevelPlay.h"
#include "app/LevelReach.h"
#include "app/ScriptRun.h"
#include "engine/platform/FrontEnd.h"
#include "game/level/LevelCheck.h"
#include "game/store/StoreConfigCheck.h"

namespace {

// The exit status of a refused command, after one line that says why.
int Refuse(const std::string& reason) {
    // Goes to stderr, so that stdout carries nothing but results for a tool that reads them.
    std::cerr << "bopli: " << reason << '\n';
    return 1;
}

// Seconds of game time: a finite number above 0.
const CLI::Validator kSeconds(
    [](std::string& text) -> std::string {
        // from_chars stops at the first character it can't use, so the end is compared too: "10s"
        // yields 10 but is refused for the "s" left over. It also accepts "inf" and "nan", and nan
        // would pass the `value <= 0` test, hence isfinite.
        float value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
            value <= 0)
            return "must be a number of seconds above 0, not '" + text + "'";
        // To CLI11 an empty string means the value is valid; other text is the error message.
        return {};
    },
    "SECONDS");

}  // namespace

// Parses the options, then runs the first mode that matches, in this order: content check, level
// check, overviews, a level's screenshot, the frame rate measure, a level's headless play, a
// script from the boot, and last the game itself. Each mode returns from main, so a later branch
// can rely on the earlier ones not applying, and moving a branch changes which mode wins when
// options are combined.
int main(int argc, char** argv) {
    using namespace bopli;
    CLI::App cli{"BOPLI, a rolling-ball platformer"};
    bool headless = false;
    // The 10 serves the plain headless run, the screenshots and --fps. Modes with a default limit
    // of their own ask secondsOption->count() whether the user gave a value, since the variable
    // alone can't tell.
    float seconds = 10;
    std::string settingsFile;
    std::string dataDirectory;
    // Several options below write straight into this struct, so its member initialisers are their
    // defaults.
    LevelPlayOptions play;
    cli.add_flag("--headless", headless, "Run without a window");
    auto* secondsOption =
        cli.add_option("--seconds", seconds,
                       "Game seconds to run headless (with --level: the time limit, default 120)")
            ->check(kSeconds);
    cli.add_option("--settings", settingsFile, "Settings file (JSON)");
    cli.add_option("--data-dir", dataDirectory, "Where the saved progress lives");
    std::string ads;
    cli.add_option("--ads", ads,
                   "Advert service: desktop (the advert card), off, or scripted: available, "
                   "none, close-early (default: desktop in a window, none headless)")
        ->check(CLI::IsMember({"desktop", "off", "available", "none", "close-early"}));
    std::string serverAddress;
    cli.add_option("--server-address", serverAddress,
                   "Base address of bopli-server (leaderboard); headless runs reach a server "
                   "only when it is given");
    std::string screenshot;
    cli.add_option("--screenshot", screenshot, "Render headless and write a PNG after --seconds");
    // Used as they stand for screenshots. A window and the overviews take them over only if the
    // option was given.
    int width = 1280, height = 720;
    auto* widthOption =
        cli.add_option("--width", width,
                       "Screenshot or overview width in pixels; in a window, its width in points "
                       "(by default the window fits the display)")
            ->check(CLI::Range(64, 4096));
    auto* heightOption =
        cli.add_option("--height", height, "Screenshot height in pixels; in a window, its height")
            ->check(CLI::Range(64, 4096));
    bool fullscreen = false;
    cli.add_flag("--fullscreen", fullscreen, "Start in fullscreen (F11 toggles)");
    bool logLayout = false;
    cli.add_flag("--log-layout", logLayout,
                 "In a window: log the frame's size and the rects of the shown buttons each "
                 "time they settle after a change (window tests)");
    std::vector<std::string> levelsToCheck;
    cli.add_option("--check-level", levelsToCheck, "Check level files (.tmj) and exit");
    std::string contentToCheck;
    cli.add_option("--check-content", contentToCheck,
                   "Check a content folder (store/store.json, levels/*.tmj) and exit");
    auto* levelOption = cli.add_option(
        "--level", play.level,
        "Play this level: with --headless and --script print the result as JSON; with "
        "--screenshot write the frame --seconds after its start");
    cli.add_option("--script", play.script,
                   "Input timeline: for --level, or with --headless alone from the boot");
    std::string overview;
    cli.add_option("--overview", overview,
                   "With --level: write the whole level with the path of its timeline (--script, "
                   "by default content/levels/NAME.script, or without --coins "
                   "NAME.no-boosts.script where there is one) as a PNG");
    std::string trace;
    cli.add_option("--trace", trace,
                   "With --overview: also write the ball's position at every frame of play "
                   "(\"<seconds> <x> <y>\" lines)");
    std::string overviewAll;
    cli.add_option("--overview-all", overviewAll,
                   "Write the overview of every level of the default order and a contact sheet "
                   "into this folder");
    // needs() makes the parser refuse --hearts without --level.
    cli.add_option("--hearts", play.hearts, "Hearts the player owns for --level (default 0)")
        ->check(CLI::NonNegativeNumber)
        ->needs(levelOption);
    cli.add_flag("--draw-frames", play.drawFrames,
                 "With --headless --level: collect and sort the drawing of every frame, as a "
                 "window does (slower, the same result)");
    bool fps = false;
    cli.add_flag("--fps", fps,
                 "With --level: play it in a window and print the frames per second and the "
                 "CPU milliseconds per frame of the first --seconds (default 10) of play");
    cli.add_option("--shift-frames", play.move.frames,
                   "With --level (headless or --overview): move every timed line of the timeline "
                   "by this many "
                   "frames (1/60 s; negative: earlier)")
        ->needs(levelOption);
    cli.add_option("--jitter-frames", play.move.jitterFrames,
                   "With --level (headless or --overview): move each timed line by its own random "
                   "number of "
                   "frames, at most this many either way")
        ->check(CLI::NonNegativeNumber)
        ->needs(levelOption);
    cli.add_option("--jitter-seed", play.move.jitterSeed, "The seed of --jitter-frames (default 1)")
        ->needs(levelOption);
    // Has no needs(levelOption), unlike --hearts, because --overview-all takes coins without
    // naming a level.
    cli.add_option("--coins", play.coins,
                   "Coins the player owns for --level or --overview-all (default 0)")
        ->check(CLI::NonNegativeNumber);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help by throwing as well, with exit code 0; exit() prints the help and
        // returns that 0. Real errors go through Refuse, so they end with status 1 instead of
        // CLI11's own codes.
        if (e.get_exit_code() == 0)
            return cli.exit(e);  // --help
        return Refuse(e.what());
    }

    // Comes before the settings are loaded, so a content check works whatever state the settings
    // file is in.
    if (!contentToCheck.empty())
        return RunContentCheck(contentToCheck, std::cout);
    WindowOptions window;
    window.fullscreen = fullscreen;
    // One of the two is enough to fix both: --width 800 alone asks for 800 by 720. With neither,
    // the window options keep their own defaults.
    if (widthOption->count() > 0 || heightOption->count() > 0) {
        window.width = width;
        window.height = height;
    }

    Result<Settings> loaded = Settings::Load(settingsFile);
    if (!loaded.ok())
        return Refuse(loaded.error());
    Settings settings = std::move(loaded).value();
    // Runs before the overrides below, so the level check sees the settings as loaded from the
    // file.
    if (!levelsToCheck.empty()) {
        const int status = RunLevelCheck(levelsToCheck, std::cout);
        // The timelines are played only for files that passed, and the status returned is still
        // that of the check.
        if (status == 0)
            WarnOffThePath(settings, levelsToCheck, std::cout);
        return status;
    }
    // From here on, options that were given replace what the settings file says; an option left
    // out leaves the file's value in place.
    if (!dataDirectory.empty())
        settings.dataDirectory = dataDirectory;
    if (!ads.empty())
        settings.adProvider = ads;
    if (!serverAddress.empty()) {
        settings.leaderboardAddress = serverAddress;
        // Records that the address came from the command line, which the address itself can't show
        // when the settings also hold one.
        settings.serverAddressGiven = true;
    }

    if (!overview.empty() || !overviewAll.empty()) {
        LevelOverviewOptions options;
        options.level = play.level;
        options.script = play.script;
        options.tracePath = trace;
        options.coins = play.coins;
        options.move = play.move;
        // Without --seconds the overview's own default limit stands; copying the variable
        // regardless would cut it to 10 s.
        if (secondsOption->count() > 0)
            options.limitSeconds = seconds;
        if (widthOption->count() > 0)
            options.width = width;
        // Tested first, as it needs no --level; when both overview options are given, this one
        // runs.
        if (!overviewAll.empty())
            return RunOverviewAll(std::move(settings), options, overviewAll, std::cout);
        if (play.level.empty())
            return Refuse("--overview draws one level: add --level NAME");
        return RunLevelOverview(std::move(settings), options, overview, std::cout);
    }
    if (!play.level.empty() && !screenshot.empty()) {
        play.screenshotPath = screenshot;
        // Here --seconds is the moment of the picture, 10 s into the level by default, and not the
        // time limit, which stays at its default.
        play.screenshotAfter = seconds;
        play.screenshotSize = {static_cast<float>(width), static_cast<float>(height)};
        return RunLevelScreenshot(std::move(settings), play, std::cout);
    }
    if (fps) {
        if (play.level.empty())
            return Refuse("--fps measures the play of a level: add --level NAME");
        play.limitSeconds = 1e6f;  // the measure ends the run
        return RunLevelFps(std::move(settings), play, seconds, window, std::cout);
    }
    // Screenshots and --fps have returned by now, so what is left for --level is the headless
    // play, which needs both --headless and a timeline.
    if (!play.level.empty()) {
        if (!headless || play.script.empty()) {
            return Refuse(
                "--level plays headless from a timeline: add --headless and --script, or "
                "--screenshot");
        }
        // Left alone without --seconds, so the limit is the 120 s of LevelPlayOptions and not the
        // 10 of the variable.
        if (secondsOption->count() > 0)
            play.limitSeconds = seconds;
        return RunLevelPlay(std::move(settings), play, std::cout);
    }

    if (!play.script.empty()) {
        if (!headless)
            return Refuse("--script plays headless: add --headless");
        // nullopt lets the run end by itself shortly after the timeline. Passing the default 10
        // instead would turn every longer timeline into an error.
        return RunScript(std::move(settings), play.script,
                         secondsOption->count() > 0 ? std::optional<float>(seconds) : std::nullopt,
                         std::cout);
    }

    // A screenshot run is headless even without --headless.
    GameApp app(std::move(settings), headless || !screenshot.empty());
    if (!screenshot.empty()) {
        FrontEndOptions options;
        options.headless = true;
        // With no window to open, these are the size of the picture, 1280 by 720 unless given.
        options.window.width = width;
        options.window.height = height;
        options.screenshotAfter = seconds;
        options.screenshotPath = screenshot;
        const int status = FrontEnd(app.engine(), options).Run();
        // A failed boot gives status 1 whatever the run itself returned; the two exits below keep
        // the same rule.
        return app.bootFailed() ? 1 : status;
    }
    if (headless) {
        app.RunHeadless(seconds);
        return app.bootFailed() ? 1 : 0;
    }
    FrontEndOptions options;
    options.window = window;
    // The callback below holds references to this and to the app, so both must outlive RunWindow.
    // Declared inside the if, it would be gone before the first frame.
    LayoutLog layout;
    if (logLayout) {
        options.afterFrame = [&] {
            layout.AfterFrame(app.engine());
            return true;
        };
    }
    const int status = app.RunWindow(std::move(options));
    return app.bootFailed() ? 1 : status;
}
