// The boot with the online services pointed at a server that never answers: the home opens in
// as many frames as with the services off, while the requests are still waiting.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "tests/game/boot/BootTestSupport.h"
#include "tests/support/EngineRun.h"
#include "tests/support/HostileServer.h"

namespace bopli {
namespace {

using test::HostileServer;

// Frames from the loading scene to the home, in an engine of its own that waits for its
// workers each frame as headless runs do; -1 when the home does not open (within 30 s of real
// time, far beyond a boot's). `atHome` runs as it opens.
int FramesToTheHome(const std::function<void()>& atHome = [] {}) {
    Engine engine;
    engine.SetWaitForBackgroundWork(true);
    Preferences::Use(KeyValueStore::InMemory());
    MainModel::ResetToDefaults();
    BootScenes::Register(engine.scenes());
    engine.scenes().LoadScene(BootScenes::kLoading);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int frame = 1; frame <= 20 * test::kFramesPerSecond; ++frame) {
        if (std::chrono::steady_clock::now() > giveUp)
            return -1;
        test::RunPaced(engine, 1);
        if (engine.activeScene().name() == BootScenes::kMain) {
            atHome();
            return frame;
        }
    }
    return -1;
}

TEST(BootNetworkTest, TheBootDoesNotWaitForAServerThatNeverAnswers) {
    const Settings saved = Settings::Current();
    Settings::Current().resourceDirectory = test::kBuiltResources;
    Settings::Current().onlineServices = false;
    const int offline = FramesToTheHome();
    ASSERT_GT(offline, 0);

    HostileServer server(HostileServer::Behaviour::Stall);
    Settings::Current().onlineServices = true;
    Settings::Current().leaderboardAddress = server.address();
    const int online = FramesToTheHome([&] {
        // The login and the remote configuration: both sent at the start, both still
        // waiting for their answers.
        EXPECT_EQ(server.requests(), 2);
        EXPECT_EQ(server.held(), 2);
    });
    EXPECT_EQ(online, offline);
    Settings::Current() = saved;
}

}  // namespace
}  // namespace bopli
