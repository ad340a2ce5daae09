/*
 * Checks that skeleton JSON becomes named animations, events and skins, that malformed JSON is
 * refused with a message starting with the source name, and that a registry serves parsed files by
 * name. The first two tests hand text straight to SkeletonData::Parse. The last goes through a
 * real file in the build directory, which it writes, rewrites and deletes, so that one registry
 * meets good content, bad content and a missing file in that order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"

namespace bopli {
namespace {

TEST(SkeletonDataTest, ReadsAnimationsEventsAndSkins) {
    // The events are listed latest first, 0.75 before 0.25, so the order checked below depends on
    // sorting by time. "die" leaves out "loop" and "events" and carries an unknown key, which must
    // be ignored rather than refused.
    SkeletonDataResult result = SkeletonData::Parse(R"({
        "animations": {
            "roll": { "duration": 1.0, "loop": true,
                      "events": [ {"name": "b", "time": 0.75}, {"name": "a", "time": 0.25} ] },
            "die": { "duration": 0.8, "comment": "ignored" }
        },
        "skins": ["1", "2"]
    })",
                                                    "ball");
    ASSERT_TRUE(result) << result.error;
    const SkeletonData& data = *result.data;
    EXPECT_EQ(data.name(), "ball");
    const AnimationData* roll = data.FindAnimation("roll");
    ASSERT_NE(roll, nullptr);
    EXPECT_TRUE(roll->loop);
    ASSERT_EQ(roll->events.size(), 2u);
    EXPECT_EQ(roll->events[0].name, "a");  // by time
    EXPECT_FLOAT_EQ(roll->events[1].time, 0.75f);
    const AnimationData* die = data.FindAnimation("die");
    ASSERT_NE(die, nullptr);
    // Left-out fields fall back to no looping and an empty event list.
    EXPECT_FALSE(die->loop);
    EXPECT_TRUE(die->events.empty());
    EXPECT_EQ(data.FindAnimation("fly"), nullptr);
    EXPECT_NE(data.FindSkin("2"), nullptr);
    EXPECT_EQ(data.FindSkin("3"), nullptr);
    // Both top-level sections are optional, so an empty object still parses.
    EXPECT_TRUE(SkeletonData::Parse("{}", "bare"));
}

TEST(SkeletonDataTest, RejectsMalformedData) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {"{", "ball: bad JSON"},
        {"[]", "ball: the root must be an object"},
        {R"({"animations": []})", "ball: 'animations' must be an object"},
        {R"({"animations": {"a": {}}})", "ball: animation 'a': 'duration' must be a number"},
        {R"({"animations": {"a": {"duration": "1"}}})", "ball: animation 'a': 'duration' must"},
        {R"({"animations": {"a": {"duration": -1}}})",
         "ball: animation 'a': duration must be >= 0"},
        {R"({"animations": {"a": {"duration": 1, "loop": 1}}})", "ball: animation 'a': 'loop'"},
        {R"({"animations": {"a": {"duration": 1, "events": [{"time": 0}]}}})",
         "ball: animation 'a' event: needs a string 'name'"},
        {R"({"animations": {"a": {"duration": 1, "events": [{"name": "x", "time": 1.5}]}}})",
         "ball: animation 'a' event 'x': time 1.5 is outside 0..1"},
        {R"({"skins": [1]})", "ball: 'skins' must be an array of names"},
        {R"({"skins": ["1", "1"]})", "ball: skin '1' is listed twice"},
    };
    for (const Case& c : cases) {
        SkeletonDataResult result = SkeletonData::Parse(c.json, "ball");
        EXPECT_FALSE(result) << c.json;
        // rfind with position 0 can match only at the start, so this is a prefix test. The table
        // may therefore stop early, as "'duration' must" does.
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << c.json << " -> " << result.error;
    }
}

TEST(SkeletonDataRegistryTest, LoadsFilesUnderTheirStem) {
    const std::string path = std::string(BOPLI_BINARY_DIR) + "/skeleton-test-ball.json";
    SkeletonDataRegistry registry;
    { std::ofstream(path) << R"({"animations": {"roll": {"duration": 1}}})"; }
    // The stream above is a temporary that closes at the end of its statement, so the bytes are
    // written out before Load opens the file. An empty string means success.
    EXPECT_EQ(registry.Load(path), "");
    auto data = registry.Find("skeleton-test-ball");
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data->FindAnimation("roll"), nullptr);
    EXPECT_EQ(registry.Find("other"), nullptr);

    { std::ofstream(path) << R"({"skins": "1"})"; }
    // Load puts the path in front of the message, where Parse used the name it was given.
    EXPECT_EQ(registry.Load(path), path + ": 'skins' must be an array of names");
    EXPECT_EQ(registry.Find("skeleton-test-ball"), data);  // a failed reload keeps the old data
    std::remove(path.c_str());
    EXPECT_EQ(registry.Load(path), path + ": cannot open");
}

}  // namespace
}  // namespace bopli
