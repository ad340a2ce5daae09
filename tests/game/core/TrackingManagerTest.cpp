// TrackingManager's events and thresholds, and the queue that keeps them until the server
// has them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/core/Settings.h"
#include "game/core/TrackingManager.h"
#include "game/services/AnalyticsQueue.h"
#include "game/services/AnalyticsUploader.h"
#include "support/EngineRun.h"
#include "support/GameCommand.h"
#include "support/LeaderboardServers.h"

namespace bopli::test {
namespace {

using Strings = std::vector<std::string>;

// The events of one call, as "service: name[ parameter=value]".
Strings EventsOf(const std::function<void()>& call) {
    // The listener is added just before the call and removed right after it, so the result holds
    // the events logged while the call runs, in their order.
    Strings events;
    const auto token = Analytics::loggedEvent.Add([&](const AnalyticsEvent& event) {
        std::string line = event.service + ": " + event.name;
        // Parameters follow in the order in which the event holds them, each with a leading space,
        // so an event without any ends at its name.
        for (const auto& [name, value] : event.parameters)
            line += " " + name + "=" + value;
        events.push_back(line);
    });
    call();
    // The listener writes to the local vector by reference. Left in place, it would write to a
    // dead vector at the next event of a later test.
    Analytics::loggedEvent.Remove(token);
    return events;
}

// With the threshold at 101, level 100 still gets an event with the number in its name and level
// 101 gets just the general one. Level 10 is the last whose completion also goes to the social
// service; starting a level does not go there.
TEST(TrackingManagerTest, PerLevelEventsStopAtTheThresholdAndTheSocialNetworkHearsOfTheFirstTen) {
    MainModel::trackingAtLevel = 101;
    struct Case {
        int level;
        Strings complete, start;
    };
    const Case cases[] = {
        {100,
         {"analytics: COMPLETE_LEVEL_100", "analytics: COMPLETE_LEVEL level=100"},
         {"analytics: LEVEL_START_100", "analytics: LEVEL_START level=100"}},
        {101, {"analytics: COMPLETE_LEVEL level=101"}, {"analytics: LEVEL_START level=101"}},
        {10,
         {"analytics: COMPLETE_LEVEL_10", "social: COMPLETE_LEVEL_10",
          "analytics: COMPLETE_LEVEL level=10"},
         {"analytics: LEVEL_START_10", "analytics: LEVEL_START level=10"}},
        {11,
         {"analytics: COMPLETE_LEVEL_11", "analytics: COMPLETE_LEVEL level=11"},
         {"analytics: LEVEL_START_11", "analytics: LEVEL_START level=11"}},
    };
    for (const Case& c : cases) {
        // Whole lists are compared, so an event too many, one missing or a changed order fails.
        EXPECT_EQ(EventsOf([&] { TrackingManager::CompleteLevel(c.level); }), c.complete)
            << c.level;
        EXPECT_EQ(EventsOf([&] { TrackingManager::StartLevel(c.level); }), c.start) << c.level;
    }
}

// The skin events by name, the purchase through the hub that makes it.
TEST(TrackingManagerTest, SkinEventsCarryTheirNamesAndTheSkin) {
    // The store is put in place before the model loads from it, and the coins are set last so that
    // neither the reset nor the load can replace them.
    Preferences::Use(KeyValueStore::InMemory());
    MainModel::ResetToDefaults();
    MainModel::LoadUserInfo();
    MainModel::totalCoin = 500;
    struct Case {
        std::function<void()> call;
        Strings events;
    };
    const Case cases[] = {
        {[] { MainController::BuyCoinSkin(300, 7); }, {"analytics: UNLOCK_SKIN skin=7"}},
        {[] { TrackingManager::WatchAdsUnlockSkin(8); },
         {"analytics: WATCH_AD_UNLOCK_SKIN skin=8"}},
        {[] { TrackingManager::TrySkin(9); }, {"analytics: WATCH_AD_TRY_SKIN skin=9"}},
        {[] { TrackingManager::TrySkinAdsInGame(10); },
         {"analytics: WATCH_AD_INGAME_TRY_SKIN skin=10"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventsOf(c.call), c.events);
    // Only the purchase costs coins: 500 - 300 = 200. The three skins given for an ad leave the
    // total alone.
    EXPECT_EQ(MainModel::totalCoin, 200);
}

// Reading a batch does not consume it. The caller hands the batch's end to MarkSent once the lines
// have been delivered, and until then the same lines come back.
TEST(AnalyticsQueueTest, BatchesTakeWholeLinesAndSkipNothingUntilMarkedSent) {
    ScratchDirectory folder("bopli-analytics-queue");
    const auto file = folder.path() / "analytics.jsonl";
    // The same behaviour is expected of a queue given an empty path and of one given a file.
    for (const std::filesystem::path& where : {std::filesystem::path(), file}) {
        AnalyticsQueue queue(where);
        EXPECT_TRUE(queue.Unsent(100).lines.empty());
        queue.Append(R"({"n":1})");
        queue.Append(R"({"n":2})");
        queue.Append(R"({"n":3})");
        // Each line has 7 characters, 8 with its newline. Two lines fit in 16, while a third would
        // pass the limit whether or not newlines count.
        const AnalyticsQueue::Batch first = queue.Unsent(16);
        EXPECT_EQ(first.lines, (Strings{R"({"n":1})", R"({"n":2})"}));
        EXPECT_EQ(queue.Unsent(16).lines, first.lines) << "nothing is dropped before it is sent";
        queue.MarkSent(first.end);
        // The limit of 1 is less than the line's length, yet the line is returned. Otherwise one
        // long event would hold up everything behind it.
        EXPECT_EQ(queue.Unsent(1).lines, (Strings{R"({"n":3})"})) << "one line even when long";
    }
    // The file outlives the run: a new queue on it knows what was sent.
    EXPECT_EQ(AnalyticsQueue(file).Unsent(100).lines, (Strings{R"({"n":3})"}));
    // The fragment has no newline at its end. The temporary stream closes with the statement, so
    // the text is in the file before the next queue opens it.
    std::ofstream(file, std::ios::app) << R"({"cut)";
    EXPECT_EQ(AnalyticsQueue(file).Unsent(100).lines.size(), 1u) << "an unfinished line waits";
}

// Each case writes the queue file and its saved offset as a crash could leave them, opens a queue
// on them and appends one event. That event must come out as a line of its own.
TEST(AnalyticsQueueTest, WhatACrashLeftHalfWrittenCostsNoEventQueuedLater) {
    ScratchDirectory folder("bopli-analytics-damage");
    const auto file = folder.path() / "analytics.jsonl";
    struct Case {
        const char* name;
        std::string queued;  // the queue file as found
        std::string sent;    // its .sent companion
        Strings unsent;      // after {"n":9} is queued
    };
    // In the first case offset 8 is just past the first line, and the cut text must be closed off
    // before the new event is added, or the two would merge. In the second, 12 lies beyond the 8
    // bytes found, so reading starts at 0; judged only after the append, 12 would fall inside the
    // new line and event 1 would be lost. In the third, 11 lies in the line at bytes 8 to 15, so
    // that line is sent again whole.
    const Case cases[] = {
        {"a line cut short", "{\"n\":1}\n{\"cu", "8", {"{\"cu", R"({"n":9})"}},
        // The file started afresh (compacted) but the offset was not written.
        {"an offset of an earlier file", "{\"n\":1}\n", "12", {R"({"n":1})", R"({"n":9})"}},
        {"an offset inside a line", "{\"n\":1}\n{\"n\":2}\n", "11", {R"({"n":2})", R"({"n":9})"}},
    };
    for (const Case& c : cases) {
        std::ofstream(file, std::ios::trunc) << c.queued;
        std::ofstream(file.string() + ".sent", std::ios::trunc) << c.sent;
        AnalyticsQueue queue(file);
        queue.Append(R"({"n":9})");
        EXPECT_EQ(queue.Unsent(1000).lines, c.unsent) << c.name;
    }
}

TEST(AnalyticsUploaderTest, EventsLoggedOfflineReachTheServerOnceItIsThere) {
    // This is a copy, since the settings are global and are changed below; it is put back before
    // the test ends.
    const Settings saved = Settings::Current();
    ScratchDirectory data("bopli-analytics-server");
    ScratchDirectory game("bopli-analytics-game");
    Settings::Current().onlineServices = false;
    Engine engine;
    GameObject& object = engine.activeScene().CreateObject("AnalyticsUploader");
    // The object is inactive while the component is added, so the queue file is set before the
    // uploader starts to work.
    object.SetActive(false);
    auto& uploader = object.AddComponent<AnalyticsUploader>();
    uploader.SetQueueFile(game.path() / "analytics.jsonl");
    object.SetActive(true);
    TrackingManager::FailLevel(4);
    TrackingManager::ReviveLevel(4);
    RunPaced(engine, 30);
    EXPECT_EQ(uploader.queue().Unsent(10000).lines.size(), 2u);

    ServerProcess server(BOPLI_SERVER_BINARY, {"--data-dir", data.path().string(), "--rate", "0"});
    // No frame runs between these three assignments, so the uploader does not meet a state with
    // services on but the old address.
    Settings::Current().onlineServices = true;
    Settings::Current().leaderboardAddress = "https://localhost:" + std::to_string(server.port());
    Settings::Current().leaderboardCaFile = data.path() / "certificate.pem";
    // A failure here does not stop the test, so the settings are still restored and the server is
    // still stopped.
    EXPECT_TRUE(RunPacedUntil(
        engine, [&] { return uploader.queue().Unsent(10000).lines.empty(); }, 600));
    Settings::Current() = saved;
    EXPECT_TRUE(server.Stop());

    // The report is a separate run of the server program on the same data directory, made after
    // the server has stopped.
    const std::string report = RunCommand(std::string(BOPLI_SERVER_BINARY) + " --data-dir " +
                                          data.path().string() + " report")
                                   .output;
    EXPECT_NE(report.find("analytics  FAIL_LEVEL"), std::string::npos) << report;
    EXPECT_NE(report.find("analytics  REVIVE_LEVEL"), std::string::npos) << report;
    // The row is matched with its exact spacing, so a change to the report's column widths breaks
    // this check too.
    EXPECT_NE(report.find("       4        0          0        1"), std::string::npos) << report;
}

}  // namespace
}  // namespace bopli::test
