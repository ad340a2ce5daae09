#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace bopli {
namespace {

std::vector<std::string> g_calls;
Event<int> g_event;

// Listens at Awake; `react` runs inside its handler.
struct Listener : Component {
    std::string name;
    std::function<void()> react;
    explicit Listener(std::string name_) : name(std::move(name_)) {}
    void Awake() override { Listen(g_event, this, &Listener::OnValue); }
    void OnValue(int v) {
        g_calls.push_back(name + std::to_string(v));
        if (react)
            react();
    }
};

class ListenTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    void TearDown() override { g_event.Clear(); }
    Listener& Make(const std::string& name) {
        return engine.activeScene().CreateObject(name).AddComponent<Listener>(name);
    }
    Engine engine;
};

TEST_F(ListenTest, HandlersRunInSubscriptionOrderUntilTheComponentIsDestroyed) {
    Listener& a = Make("a");
    g_event.Add([](int v) { g_calls.push_back("free" + std::to_string(v)); });
    Listener& b = Make("b");
    g_event.Raise(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1", "free1", "b1"}));

    g_calls.clear();
    GameObject::Destroy(&a.gameObject());
    GameObject::Destroy(&b);
    g_event.Raise(2);  // both still exist until the end of the frame, and are not called
    engine.RunFrames(1);
    g_event.Raise(3);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"free2", "free3"}));
    EXPECT_EQ(g_event.Count(), 1u);
}

TEST_F(ListenTest, AListenerDestroyedDuringARaiseIsNotCalledInIt) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& c = Make("c");
    a.react = [&] {
        GameObject::Destroy(&b.gameObject());
        GameObject::Destroy(&c);
    };
    g_event.Raise(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1"}));
    engine.RunFrames(1);
    EXPECT_EQ(g_event.Count(), 1u);
}

TEST_F(ListenTest, UnlistenRemovesOneHandlerAndADestroyedComponentCannotListen) {
    Listener& a = Make("a");
    a.Listen(g_event, &a, &Listener::OnValue);
    a.Unlisten(g_event, &a, &Listener::OnValue);
    g_event.Raise(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1"}));

    GameObject::Destroy(&a.gameObject());
    a.Listen(g_event, &a, &Listener::OnValue);
    EXPECT_EQ(g_event.Count(), 0u);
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
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"1"}));
    EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
}  // namespace bopli
