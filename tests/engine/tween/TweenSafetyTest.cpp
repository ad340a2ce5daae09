/*
 * Checks that tweens survive awkward lifetimes: targets destroyed mid-flight, handles that outlast
 * their engine, and callbacks that kill tweens or start new ones during an update. Captured
 * pointers and references would dangle if a tween kept running after its target, so the tests look
 * at what stops as well as at what must go on. Handles of finished tweens are then used again to
 * show that the calls do nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/tween/TweenFixture.h"

namespace bopli {
namespace {

using TweenSafetyTest = TweenFixture;

// Writes through to its object, as game callbacks do.
struct Gauge : Component {
    float value = 0;
};

TEST_F(TweenSafetyTest, TweensOnAnObjectDestroyedMidTweenDieSilently) {
    GameObject& doomed = NewObject("doomed");
    GameObject& child = NewObject("child");
    // Parenting makes the child go down with the doomed object, which must end the child's own
    // shake too.
    child.transform().SetParent(&doomed.transform());
    Gauge* gauge = &doomed.AddComponent<Gauge>();
    Transform* doomedTransform = &doomed.transform();
    Tween move = Tweens::Move(doomed.transform(), {5, 5, 0}, 1)
                     .OnUpdate([doomedTransform] { doomedTransform->SetLocalRotation(1); })
                     .OnComplete(Note("doomed done"));
    // A value tween has no object of its own to watch. SetLink ties it to the doomed object;
    // without that, its setter would go on writing through the gauge pointer after the component
    // is gone.
    Tween value = Tweens::To(0.0f, 1.0f, 1, [gauge](float v) { gauge->value = v; })
                      .SetLink(doomed)
                      .OnKill(Note("no kill callback"));
    Tween childShake = Tweens::ShakeRotation(child.transform(), 1);
    Sequence mixed = Tweens::NewSequence();
    mixed.Append(Tweens::MoveX(doomed.transform(), 3, 0.5f));
    mixed.Join(Tweens::MoveX(transform, 3, 1).SetEase(Ease::Linear));
    mixed.OnComplete(Note("mixed done"));

    // Destruction comes after a third of a second, while all the tweens are running. The 60 frames
    // that follow take the surviving x move past its full second.
    engine.RunFrames(20);
    GameObject::Destroy(&doomed);
    engine.RunFrames(60);

    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_FALSE(childShake.IsActive());
    EXPECT_EQ(X(), 3);  // the sequence went on with the surviving part
    // Neither the completion nor the kill callback of the lost tweens was logged, so destruction
    // ends them without calling back.
    EXPECT_EQ(log, (std::vector<std::string>{"mixed done"}));
    // Handles of dead tweens are inert.
    move.Restart();
    move.Complete();
    value.Goto(0.5f);
    childShake.PlayBackwards();
    engine.RunFrames(5);
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenSafetyTest, HandlesOutliveTheEngine) {
    Tween survivor;
    {
        Engine inner;
        GameObject& o = inner.activeScene().CreateObject("o");
        // The move ends after 60 frames, but without auto-kill it is still active at frame 70, so
        // only the end of the engine can retire it.
        survivor = Tweens::Move(o.transform(), {1, 1, 0}, 1).SetAutoKill(false);
        survivor.OnComplete([survivor] {});  // a handle inside its own callback
        inner.RunFrames(70);
        EXPECT_TRUE(survivor.IsActive());
    }
    survivor.PlayBackwards();
    survivor.Restart();
    survivor.Goto(0.5f);
    EXPECT_FALSE(survivor.IsActive());
    // A handle that never had a tween accepts chained calls and converts to false.
    Tween empty;
    empty.SetEase(Ease::InBack).Kill();
    EXPECT_FALSE(empty);
}

TEST_F(TweenSafetyTest, CallbacksMayKillThemselvesAndStartNewTweens) {
    int updates = 0;
    Tween self;
    // The lambda captures self by reference because the handle is assigned only after the tween
    // has been created; a copy would still be empty.
    self = Tweens::MoveX(transform, 10, 1).OnUpdate([&] {
        if (++updates == 3)
            self.Kill();
    });
    // Chains a new tween on the same target from its completion, then kills itself there.
    Tween first;
    GameObject& other = NewObject("other");
    first = Tweens::MoveY(other.transform(), 1, 0.25f).OnComplete([&] {
        // The rest of this callback must still run after the kill, so the callable and its
        // captures have to stay alive until it returns.
        first.Kill();
        Tweens::MoveY(other.transform(), 0, 0.25f).OnStart(Note("second start"));
        log.push_back("first done");
    });
    engine.RunFrames(10);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(self.IsActive());
    const float stoppedAt = X();
    // This is frame 15, or 0.25 s: the first move completes and creates the second, which must not
    // take a step in the same update.
    engine.RunFrames(5);  // the chained tween starts on the update after it was made
    EXPECT_EQ(log, (std::vector<std::string>{"first done"}));
    engine.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first done", "second start"}));
    engine.RunFrames(15);
    EXPECT_EQ(other.transform().position().y, 0);
    EXPECT_EQ(X(), stoppedAt);
}

TEST_F(TweenSafetyTest, ACallbackMayKillOtherTweensOrAllOfThem) {
    GameObject& other = NewObject("other");
    // This tween was created before the victim and is updated before it, so the first update kills
    // the victim at x = 0. Later calls find nothing left to kill.
    Tweens::MoveX(transform, 1, 0.5f).OnUpdate([&] { manager().Kill(&other); });
    Tween victim = Tweens::MoveX(other.transform(), 1, 0.5f);
    // At 0.25 s this ends everything, including the x move that is only half-way, which is why x
    // stays below 1.
    Tweens::MoveY(transform, 1, 0.25f).OnComplete([&] { manager().KillAll(); });
    engine.RunFrames(30);
    EXPECT_EQ(other.transform().position().x, 0);  // killed before its first step
    EXPECT_FALSE(victim.IsActive());
    EXPECT_LT(X(), 1);
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

}  // namespace
}  // namespace bopli
