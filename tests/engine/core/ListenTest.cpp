/*
 * Checks that event handlers registered by a component stop being called once it is destroyed.
 * Probes subscribe to a global event as they are created and record each value they receive in a
 * global list, which the tests compare with the expected calls. Frames are run where a test needs
 * destroyed objects to be really gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace bopli {
namespace {

std::vector<std::string> g_heard;
// Outlives each test's engine, so TearDown clears it, or handlers would carry over into the next
// test.
Event<int> g_announced;

// Listens at Awake; `react` runs inside its handler.
struct ListeningProbe : Component {
    std::string name;
    std::function<void()> react;
    explicit ListeningProbe(std::string name_) : name(std::move(name_)) {}
    void Awake() override { Listen(g_announced, this, &ListeningProbe::OnValue); }
    void OnValue(int v) {
        g_heard.push_back(name + std::to_string(v));
        // Runs after the value is recorded, so a probe that destroys others shows up in the list
        // first.
        if (react)
            react();
    }
};

class ListenTest : public ::testing::Test {
protected:
    void SetUp() override { g_heard.clear(); }
    void TearDown() override { g_announced.Clear(); }
    // The probe is subscribed when this returns, since tests raise the event without running a
    // frame.
    ListeningProbe& Make(const std::string& name) {
        return engine.activeScene().CreateObject(name).AddComponent<ListeningProbe>(name);
    }
    Engine engine;
};

TEST_F(ListenTest, HandlersRunInSubscriptionOrderUntilTheComponentIsDestroyed) {
    ListeningProbe& a = Make("a");
    g_announced.Add([](int v) { g_heard.push_back("free" + std::to_string(v)); });
    ListeningProbe& b = Make("b");
    g_announced.Raise(1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a1", "free1", "b1"}));

    g_heard.clear();
    // Two ways to go: the first destroys the whole object, the second just the component.
    GameObject::Destroy(&a.gameObject());
    GameObject::Destroy(&b);
    g_announced.Raise(2);  // both still exist until the end of the frame, and are not called
    engine.RunFrames(1);
    g_announced.Raise(3);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"free2", "free3"}));
    EXPECT_EQ(g_announced.Count(), 1u);
}

TEST_F(ListenTest, AListenerDestroyedDuringARaiseIsNotCalledInIt) {
    ListeningProbe& a = Make("a");
    ListeningProbe& b = Make("b");
    ListeningProbe& c = Make("c");
    a.react = [&] {
        GameObject::Destroy(&b.gameObject());
        GameObject::Destroy(&c);
    };
    g_announced.Raise(1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a1"}));
    engine.RunFrames(1);
    EXPECT_EQ(g_announced.Count(), 1u);
}

TEST_F(ListenTest, UnlistenRemovesOneHandlerAndADestroyedComponentCannotListen) {
    ListeningProbe& a = Make("a");
    // A second subscription besides the one from Awake. Unlisten takes away one of the two, so the
    // value is heard once.
    a.Listen(g_announced, &a, &ListeningProbe::OnValue);
    a.Unlisten(g_announced, &a, &ListeningProbe::OnValue);
    g_announced.Raise(1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a1"}));

    GameObject::Destroy(&a.gameObject());
    // The object still exists until the end of the frame, but listening again has no effect and
    // the count stays 0.
    a.Listen(g_announced, &a, &ListeningProbe::OnValue);
    EXPECT_EQ(g_announced.Count(), 0u);
}

TEST(SubscriptionsTest, ClearsWhenItGoes) {
    std::vector<std::string> log;
    struct Target {
        std::vector<std::string>* log;
        void On(int v) { log->push_back(std::to_string(v)); }
    } target{&log};
    Event<int> event;
    {
        Subscriptions subscriptions;
        subscriptions.Add(event, &target, &Target::On);
        event.Raise(1);
    }
    // The subscriptions went out of scope with the block, so this value reaches nobody, though the
    // target still exists.
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"1"}));
    EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
}  // namespace bopli
