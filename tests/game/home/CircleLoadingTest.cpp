/*
 * Checks the loading overlay that shows and hides its fader on MainController's requests. A
 * request to show starts a five-second timer, a new one restarts it, and a request to hide drops
 * it, so the tests step the engine's clock between requests and read the fader's active flag.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/core/MainController.h"
#include "game/home/CircleLoading.h"

namespace bopli {
namespace {

class CircleLoadingTest : public ::testing::Test {
protected:
    CircleLoadingTest() {
        Scene& scene = engine.activeScene();
        scene.BeginBuild();
        GameObject& overlay = scene.CreateObject("CircleLoading");
        fader = &scene.CreateObject("Fader", &overlay);
        fader->SetActive(false);
        overlay.AddComponent<CircleLoading>().m_fader = fader;
        scene.EndBuild();
        engine.RunFrames(1);
    }

    Engine engine;
    GameObject* fader = nullptr;
};

TEST_F(CircleLoadingTest, HidesFiveSecondsAfterTheLastRequest) {
    MainController::ActiveLoading(true);
    EXPECT_TRUE(fader->activeSelf());
    engine.RunSeconds(3);
    MainController::ActiveLoading(true);
    // This ends 7.9 s after the first request but 4.9 s after the second.
    engine.RunSeconds(4.9f);
    EXPECT_TRUE(fader->activeSelf());  // the first request's timer was dropped
    engine.RunSeconds(0.1f);
    EXPECT_FALSE(fader->activeSelf());
}

TEST_F(CircleLoadingTest, HidingCancelsTheTimer) {
    MainController::ActiveLoading(true);
    engine.RunSeconds(2);
    MainController::ActiveLoading(false);
    EXPECT_FALSE(fader->activeSelf());
    engine.RunSeconds(2);
    MainController::ActiveLoading(true);
    // The second showing began at 4 s, so a first timer left running would hide it at 5 s; its own
    // is due at 9 s, and this stops at 8.5 s.
    engine.RunSeconds(4.5f);  // 1 s after the first timer would have fired
    EXPECT_TRUE(fader->activeSelf());
}

TEST_F(CircleLoadingTest, StopsListeningWhenDestroyed) {
    GameObject::Destroy(&fader->transform().parent()->gameObject());
    engine.RunFrames(1);
    EXPECT_EQ(MainController::activeLoadingEvent.Count(), 0u);
    MainController::ActiveLoading(true);  // must not reach the freed overlay
}

}  // namespace
}  // namespace bopli
