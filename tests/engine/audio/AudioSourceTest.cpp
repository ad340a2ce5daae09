/*
 * Runs audio sources inside a headless engine and checks when they start, stop, wrap and refuse to
 * play. The fixture attaches a source to a new object in the active scene, and the tests then
 * alternate between calls on the source and a counted number of engine frames of 1/60 s. Because
 * the clips carry a length but no samples, playback is pure bookkeeping of scaled time. A last
 * test covers the clip library on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace bopli {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource& Source(const char* clipName, float length, bool loop = false) {
        auto& source = engine.activeScene().CreateObject("speaker").AddComponent<AudioSource>();
        source.SetClip(audio.clips().Add({clipName, length, nullptr}));
        source.SetLoop(loop);
        return source;
    }
    Engine engine;
    // Bound from engine, so it has to stay declared after it: members initialise in declaration
    // order.
    AudioSystem& audio = engine.System<AudioSystem>();
};

TEST_F(AudioSourceTest, NullBackendPlaysForTheClipLengthOfScaledTime) {
    struct Case {
        const char* name;
        float timeScale;
        float volume;
        bool loop;
        int framesPlaying;  // at 1/60 s; a looping clip is checked this long and stays
    };
    // A 0.5 s clip lasts 30 frames at normal speed, so frame 29 still plays and frame 30 ends it;
    // at half speed the end moves to frame 60. The looping case runs 300 frames, ten lengths of
    // the clip.
    const Case cases[] = {
        {"plain", 1, 1, false, 29},
        {"silent still plays", 1, 0, false, 29},
        {"half speed", 0.5f, 1, false, 59},
        {"looping", 1, 1, true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        AudioSource& source = Source("hit", 0.5f, c.loop);
        source.SetVolume(c.volume);
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        engine.RunFrames(c.framesPlaying);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_GE(source.time(), 0.0f);
        EXPECT_LT(source.time(), 0.5f);
        engine.RunFrames(1);
        EXPECT_EQ(source.isPlaying(), c.loop);
        source.Stop();
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioSourceTest, TimeFollowsPlaybackAndPlayRestarts) {
    AudioSource& source = Source("music", 2.0f, true);
    source.Play();
    engine.RunFrames(30);
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
    // 150 frames in total make 2.5 s, which wraps in the 2 s clip to 0.5 s.
    engine.RunFrames(120);
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);  // wrapped once
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
    engine.RunFrames(6);
    EXPECT_NEAR(source.time(), 0.1f, 1e-4f);
}

TEST_F(AudioSourceTest, DisablingStopsAndDisabledOrEmptySourcesRefuseToPlay) {
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    AudioSource& source = Source("loop", 1.0f, true);
    source.Play();
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    // Reactivated first, so that the next refusal can only come from the missing clip.
    source.gameObject().SetActive(true);
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"audio source on 'speaker' is disabled and cannot play",
                                        "audio source on 'speaker' has no clip"}));
    // The sink holds a reference to the local vector and must be gone before that vector is.
    Log::SetSink({});
}

TEST(AudioClipLibraryTest, FindsClipsByNameAndReplacesByName) {
    AudioClipLibrary library;
    library.Add({"jump", 0.3f, nullptr});
    auto replaced = library.Add({"jump", 0.4f, nullptr});
    EXPECT_EQ(library.Find("jump"), replaced);
    EXPECT_FLOAT_EQ(library.Find("jump")->length, 0.4f);
    EXPECT_EQ(library.Find("land"), nullptr);
}

}  // namespace
}  // namespace bopli
