// The desktop's advert card worked by keys.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInput.h"
#include "game/services/DesktopAdProvider.h"

namespace bopli {
namespace {

TEST(DesktopAdProviderTest, EscapeBacksOutOfTheCardEarningNothing) {
    Engine engine;
    // SetBackend takes over the pointer and returns the backend, whose keys the test then works by
    // hand.
    auto& keys = engine.System<Input>().SetBackend(std::make_unique<ManualInput>());
    DesktopAdProvider ads;
    int closed = 0, rewarded = 0;
    ads.rewardedVideoClosedEvent.Add([&closed] { ++closed; });
    ads.rewardedVideoRewardedEvent.Add([&rewarded] { ++rewarded; });
    ads.ShowRewardedVideo();
    engine.RunFrames(2);
    EXPECT_EQ(Time::timeScale(), 0) << "the game stands still behind the card";
    // The key is held for one frame and released in the next, so the card must read it while the
    // time scale is 0.
    keys.SetKey(Key::Escape, true);
    engine.RunFrames(1);
    keys.SetKey(Key::Escape, false);
    engine.RunFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 0);
    // Closing the card sets the scale back.
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace bopli
