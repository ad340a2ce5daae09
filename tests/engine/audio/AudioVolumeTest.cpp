/*
 * Checks how loud a source is heard, first as plain arithmetic and then through a running engine.
 * The table feeds volume, blend, range and distance straight to the volume function. The system
 * test swaps in a backend that only remembers what it is told, then moves a listener and runs a
 * frame before each check, since that is when new positions and volumes reach the voices.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVolume.h"
#include "engine/core/Engine.h"

namespace bopli {
namespace {

TEST(AudioVolumeTest, LinearRollOffByDistanceWeightedBySpatialBlend) {
    struct Case {
        float volume, spatialBlend, maxDistance, distance, expected;
    };
    // The expected values follow volume * (1 - blend * distance / maxDistance), with the distance
    // ratio capped at 1: 0.8 at 7.5 of 10 gives 0.8 * 0.25 = 0.2, and blend 0.5 at 5 of 10 gives
    // 0.75. The last row pins a zero range to silence, even at distance 0.
    const Case cases[] = {
        {1, 0, 10, 100, 1},                            // 2D: distance does not matter
        {1, 1, 10, 0, 1},                              // at the listener
        {1, 1, 10, 5, 0.5f},                           // halfway
        {0.8f, 1, 10, 7.5f, 0.2f}, {1, 1, 10, 10, 0},  // silent at maxDistance
        {1, 1, 10, 25, 0},                             // and beyond
        {1, 0.5f, 10, 10, 0.5f},   {1, 0.5f, 10, 5, 0.75f},
        {0, 1, 10, 0, 0},          {2, -1, 10, 0, 1},  // volume and blend are clamped to 0..1
        {1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EffectiveVolume(c.volume, c.spatialBlend, c.maxDistance, c.distance),
                    c.expected, 1e-6f)
            << c.volume << " " << c.spatialBlend << " " << c.maxDistance << " " << c.distance;
    }
}

// Keeps every voice playing and records what the system tells it.
struct RecordingBackend : AudioBackend {
    std::map<AudioVoice, float> volumes;
    Vector3 listener;
    void Start(AudioVoice voice, const AudioClip&, bool, float volume) override {
        volumes[voice] = volume;
    }
    void Stop(AudioVoice voice) override { volumes.erase(voice); }
    void SetVolume(AudioVoice voice, float volume) override { volumes[voice] = volume; }
    // A voice counts as playing while it has an entry in the map, so only Stop ends it; clip
    // length plays no part.
    VoiceStatus Status(AudioVoice voice) const override { return {volumes.contains(voice), 0}; }
    void Update(Vector3 position) override { listener = position; }
};

TEST(AudioSystemTest, SpatialSourcesFadeWithTheListenerDistanceEachFrame) {
    Engine engine;
    auto& audio = engine.System<AudioSystem>();
    auto owned = std::make_unique<RecordingBackend>();
    // Taken before the move, because the audio system owns the backend afterwards.
    RecordingBackend& backend = *owned;
    audio.SetBackend(std::move(owned));

    Scene& scene = engine.activeScene();
    auto& source = scene.CreateObject("enemy").AddComponent<AudioSource>();
    source.SetClip(audio.clips().Add({"buzz", 1, nullptr}));
    source.SetSpatialBlend(1);
    source.SetMaxDistance(10);
    source.transform().SetPosition({6, 8, 0});  // 10 from the origin

    source.Play();  // no listener yet: full volume
    ASSERT_EQ(backend.volumes.size(), 1u);
    AudioVoice voice = backend.volumes.begin()->first;
    EXPECT_FLOAT_EQ(backend.volumes[voice], 1.0f);

    auto& listener = scene.CreateObject("camera").AddComponent<AudioListener>();
    // The distance is now sqrt(36 + 64 + 100), about 14.1, which is past the range of 10.
    listener.transform().SetPosition({0, 0, -10});
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(backend.volumes[voice], 0.0f);  // distance is 3D
    EXPECT_EQ(backend.listener, Vector3(0, 0, -10));

    // 5 away from the source is half the range, and half of volume 0.5 is 0.25.
    listener.transform().SetPosition({6, 3, 0});
    source.SetVolume(0.5f);
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(backend.volumes[voice], 0.25f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolumeOf(source), 0.25f);

    GameObject::Destroy(&source.gameObject());
    engine.RunFrames(1);
    EXPECT_TRUE(backend.volumes.empty());  // destroyed sources stop
}

}  // namespace
}  // namespace bopli
