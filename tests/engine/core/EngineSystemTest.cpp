#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace bopli {
namespace {

std::vector<std::string> g_calls;

struct Late : EngineSystem {
    int Order() const override { return 10; }
    void Update(float) override { g_calls.push_back("late"); }
};

struct Early : EngineSystem {
    int Order() const override { return -10; }
    void Update(float) override { g_calls.push_back("early"); }
};

// Creates further systems from inside a pass, as game code reached from a system does when it
// fetches a system for the first time.
struct Spawner : EngineSystem {
    void FixedStep(float) override {
        Engine::Current().System<Late>();
        Engine::Current().System<Early>();
    }
    void Update(float) override { g_calls.push_back("spawner"); }
};

struct Bystander : EngineSystem {
    void Update(float) override { g_calls.push_back("bystander"); }
};

TEST(EngineSystemTest, SystemsCreatedDuringAPassJoinSafelyAndInOrder) {
    g_calls.clear();
    Engine engine;
    engine.System<Spawner>();
    engine.System<Bystander>();  // still to run when the spawner adds systems
    engine.RunFrames(2);
    // Sorted as soon as the pass that created them ends, so both frames update in Order().
    const std::vector<std::string> frame{"early", "spawner", "bystander", "late"};
    ASSERT_EQ(g_calls.size(), 2 * frame.size());
    EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 4), frame);
    EXPECT_EQ(std::vector<std::string>(g_calls.begin() + 4, g_calls.end()), frame);
}

}  // namespace
}  // namespace bopli
