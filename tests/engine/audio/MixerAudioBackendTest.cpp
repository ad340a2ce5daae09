/*
 * Runs the SDL mixer backend on real WAV files, from loading a clip to the state of the voice that
 * plays it. For each test the fixture selects the dummy driver, collects the log lines and writes
 * two short tones, "blip" and "hum", to a scratch folder. Tests then open a mixer, load clips from
 * the folder and start voices under numbers of their own choosing. The collected log is part of
 * the expected result: tests compare it whole, so an unexpected line fails them. The last tests go
 * through the engine's audio system and through the fallback for a machine without a device.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipFolder.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestFiles.h"

namespace bopli {
namespace {

// The device is SDL's dummy driver: it plays nothing but consumes samples in real time.
class MixerAudioBackendTest : public testing::Test {
protected:
    void SetUp() override {
        // The last argument overwrites a value that is already set, including the bad driver name
        // one of the tests leaves behind.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::SetSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
        test::WriteBytes(folder.path() / "blip.wav", test::ToneWav(0.1f));
        test::WriteBytes(folder.path() / "hum.wav", test::ToneWav(0.05f));
    }
    // The sink holds a pointer to this fixture, so it has to be removed before the fixture is
    // destroyed.
    void TearDown() override { Log::SetSink({}); }

    // A failure is recorded with its reason but null is still returned, so callers assert on the
    // pointer before using it.
    std::unique_ptr<MixerAudioBackend> Open() {
        std::string whyNot;
        auto mixer = MixerAudioBackend::TryOpen(&whyNot);
        EXPECT_NE(mixer, nullptr) << whyNot;
        return mixer;
    }
    // On failure the test is marked as failed and goes on with an empty clip.
    AudioClip Load(const MixerAudioBackend& mixer, const char* file) {
        Result<AudioClip> clip = mixer.LoadClip(folder.path() / file);
        EXPECT_TRUE(clip.ok()) << clip.error();
        return clip.ok() ? std::move(clip).value() : AudioClip{};
    }
    // Waits, on the wall clock, until the voice stops or `seconds` pass.
    static bool StopsWithin(MixerAudioBackend& mixer, AudioVoice voice, float seconds) {
        const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
        while (SDL_GetTicks64() < deadline) {
            mixer.Update({});
            if (!mixer.Status(voice).playing)
                return true;
            SDL_Delay(5);
        }
        return false;
    }

    test::ScratchFolder folder;
    std::vector<std::string> log;
};

TEST_F(MixerAudioBackendTest, PlaysStopsAndLoopsClipsOnTheDevice) {
    auto mixer = Open();
    ASSERT_NE(mixer, nullptr);
    const AudioClip blip = Load(*mixer, "blip.wav");
    const AudioClip hum = Load(*mixer, "hum.wav");
    EXPECT_EQ(blip.name, "blip");
    EXPECT_NE(blip.samples, nullptr);
    EXPECT_NEAR(blip.length, 0.1f, 1e-4f);  // as the header says, for the null backend
    EXPECT_FLOAT_EQ(blip.length, ReadWavFormat(folder.path() / "blip.wav").value().length());

    mixer->Start(1, blip, false, 1);
    // A second voice on the same clip: the two play side by side, and stopping voice 2 below must
    // leave voice 1 running.
    mixer->Start(2, blip, false, 0.5f);
    mixer->Start(3, hum, true, 0.8f);
    for (AudioVoice voice : {1, 2, 3}) {
        const VoiceStatus status = mixer->Status(voice);
        EXPECT_TRUE(status.playing) << voice;
        EXPECT_GE(status.time, 0.0f);
        EXPECT_LT(status.time, 0.1f);
    }
    mixer->SetVolume(3, 0.2f);
    mixer->Stop(2);
    EXPECT_FALSE(mixer->Status(2).playing);
    // A voice that was never started reads the same as one that was stopped.
    EXPECT_FALSE(mixer->Status(99).playing);

    // The clip lasts 0.1 s; the 2 s are room for a slow machine, and the wait ends as soon as the
    // voice does.
    EXPECT_TRUE(StopsWithin(*mixer, 1, 2.0f));
    const VoiceStatus looping = mixer->Status(3);  // well past its 0.05 s
    EXPECT_TRUE(looping.playing);
    // The time of a looping voice is its place within the clip, so it stays below 0.05 s however
    // often the clip has repeated.
    EXPECT_LT(looping.time, 0.05f);
    mixer->Stop(3);
    EXPECT_FALSE(mixer->Status(3).playing);
    EXPECT_TRUE(log.empty());
}

// An IMA ADPCM clip (the browser's) is as long as its sound, without what pads its last block,
// in the mixer as in its header.
TEST_F(MixerAudioBackendTest, AnImaAdpcmClipLastsAsLongAsItsSound) {
    std::vector<std::int16_t> samples(6615);  // 0.3 s at 22.05 kHz: six blocks and a part
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(0.1 * static_cast<double>(i)));
    test::WriteBytes(folder.path() / "adpcm.wav", EncodeImaAdpcmWav(samples, 22050));
    auto mixer = Open();
    ASSERT_NE(mixer, nullptr);
    const AudioClip clip = Load(*mixer, "adpcm.wav");
    // A tolerance of 1 ms is about 22 frames at 22.05 kHz, so more padding than that counted as
    // sound would fail here.
    EXPECT_NEAR(clip.length, 0.3f, 1e-3f);
    EXPECT_NEAR(ReadWavFormat(folder.path() / "adpcm.wav").value().length(), 0.3f, 1e-6f);
    mixer->Start(1, clip, false, 1);
    EXPECT_TRUE(mixer->Status(1).playing);
    EXPECT_TRUE(log.empty());
}

TEST_F(MixerAudioBackendTest, VoicesThatCannotPlayAreNotPlayingAndSaySo) {
    auto mixer = Open();
    ASSERT_NE(mixer, nullptr);
    // A clip with a name and a length but no samples: the voice does not start, and the log names
    // the clip.
    mixer->Start(1, AudioClip{"unloaded", 1, nullptr}, false, 1);
    EXPECT_FALSE(mixer->Status(1).playing);

    const AudioClip hum = Load(*mixer, "hum.wav");
    // Takes all the channels: with 64 of them, voices 10 to 73. They loop, so none ends by itself
    // and frees its channel during the test.
    for (AudioVoice voice = 10; voice < 10 + MixerAudioBackend::kChannels; ++voice)
        mixer->Start(voice, hum, true, 1);
    // One voice too many is refused; it does not push out an older one, as the check on voice 73
    // shows.
    mixer->Start(200, hum, true, 1);
    EXPECT_TRUE(mixer->Status(10 + MixerAudioBackend::kChannels - 1).playing);
    EXPECT_FALSE(mixer->Status(200).playing);
    mixer->Stop(10);  // frees a channel
    mixer->Start(200, hum, true, 1);
    EXPECT_TRUE(mixer->Status(200).playing);

    // Exactly two lines: the second start of voice 200 succeeds and adds none.
    EXPECT_EQ(log,
              (std::vector<std::string>{"audio: clip 'unloaded' was not loaded for playing",
                                        "audio: all 64 channels are busy; 'hum' does not play"}));
}

TEST_F(MixerAudioBackendTest, OnlyOneMixerIsOpenAtATime) {
    auto first = Open();
    ASSERT_NE(first, nullptr);
    std::string whyNot;
    EXPECT_EQ(MixerAudioBackend::TryOpen(&whyNot), nullptr);
    EXPECT_EQ(whyNot, "the mixer is already open");
    first.reset();
    EXPECT_NE(Open(), nullptr);  // closing releases the device
}

TEST_F(MixerAudioBackendTest, SourcesPlayThroughTheAudioSystem) {
    Engine engine;
    auto& audio = engine.System<AudioSystem>();
    audio.SetBackend(OpenAudioBackend());
    // Without this check the test could pass on the null backend and prove nothing about the
    // mixer.
    ASSERT_NE(dynamic_cast<const MixerAudioBackend*>(&audio.backend()), nullptr);
    // The clips are loaded by the backend that will play them, so it has to be set first.
    const Result<int> added = LoadClipFolder(audio.clips(), folder.path(), audio.backend());
    ASSERT_TRUE(added.ok()) << added.error();
    EXPECT_EQ(added.value(), 2);

    auto& source = engine.activeScene().CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(audio.clips().Find("hum"));
    source.SetLoop(true);
    source.Play();
    // The clip loops, so it is still playing however long these frames take.
    engine.RunFrames(3);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.empty());
}

TEST_F(MixerAudioBackendTest, WithoutADeviceTheNullBackendTakesOverAndTheLogSaysSoOnce) {
    // Replaces the dummy driver chosen in SetUp; it has to happen before the device is opened.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string whyNot;
    EXPECT_EQ(MixerAudioBackend::TryOpen(&whyNot), nullptr);
    EXPECT_NE(whyNot.find("no-such-driver"), std::string::npos) << whyNot;
    // TryOpen gives its reason to the caller alone; the log line below comes from
    // OpenAudioBackend.
    EXPECT_TRUE(log.empty());

    const std::unique_ptr<AudioBackend> backend = OpenAudioBackend();
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "audio: no audio device (" + whyNot + "); sound is off");
}

}  // namespace
}  // namespace bopli
