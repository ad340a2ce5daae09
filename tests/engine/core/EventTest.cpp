/*
 * Exercises an event's subscriber list: call order, removal, and changes made while the event is
 * being raised. Handlers append to a shared log or vector, so one comparison shows both who was
 * called and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace bopli {
namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
    void OnOther(int v) { log->push_back(name + "other" + std::to_string(v)); }
};

TEST(EventTest, RunsInSubscriptionOrderAndRemovesByMemberIdentity) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> event;
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnOther);
    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "aother1"}));

    log.clear();
    // Removal matches object and method together, so neither b's OnValue nor a's OnOther is
    // affected.
    event.Remove(&a, &Listener::OnValue);  // a's other handler stays
    event.Remove(&a, &Listener::OnValue);  // removing twice is harmless
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b2", "aother2"}));

    event.Add(&a, &Listener::OnValue);
    event.Remove(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    EXPECT_EQ(event.Count(), 3u);  // add after remove does not duplicate
}

TEST(EventTest, ChangesDuringRaiseAreSafe) {
    Event<> event;
    std::vector<int> calls;
    Event<>::Token second = 0;
    event.Add([&] {
        calls.push_back(1);
        // The token is captured by reference and assigned after this handler is added, but before
        // the first raise reads it.
        event.Remove(second);                    // not called in this raise
        event.Add([&] { calls.push_back(3); });  // called from the next raise
    });
    second = event.Add([&] { calls.push_back(2); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    event.Raise();
    // The first handler runs again and adds another 3, which has to wait in turn, so only one 3
    // appears.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(EventTest, RaiseWithoutSubscribersDoesNothing) {
    Event<std::string, bool> event;
    event.Raise(std::string("key"), true);
    EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
}  // namespace bopli
