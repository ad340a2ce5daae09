/*
 * Loads folders of generated WAV files into a clip library and checks what arrives there, what is
 * skipped and what is reported. Each test writes its files into a scratch folder, loads them with
 * a backend that needs no device, and looks the clips up by file name without extension. Log lines
 * are collected in the fixture, so a test can compare the warnings word for word.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipFolder.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestFiles.h"

namespace bopli {
namespace {

class ClipFolderTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    }
    // The sink writes into this fixture, so it is cleared before the members are destroyed.
    void TearDown() override { Log::SetSink({}); }

    test::ScratchFolder folder;
    std::vector<std::string> warnings;
};

TEST_F(ClipFolderTest, NullBackendTakesLengthsFromTheHeadersAndSkipsBrokenFiles) {
    test::WriteBytes(folder.path() / "jump.wav", test::ToneWav(0.25f));
    test::WriteBytes(folder.path() / "music.wav", test::ToneWav(1.5f));
    const std::vector<std::uint8_t> whole = test::ToneWav(0.5f);
    // Half a second is 22050 samples or 44100 bytes after a 44-byte header; keeping 1000 bytes
    // leaves 956 of them, the figures in the warning below.
    test::WriteBytes(folder.path() / "broken.wav", {whole.begin(), whole.begin() + 1000});
    test::WriteBytes(folder.path() / "readme.txt", {'h', 'i'});

    AudioClipLibrary library;
    const Result<int> added = LoadClipFolder(library, folder.path(), NullAudioBackend());
    ASSERT_TRUE(added.ok()) << added.error();
    EXPECT_EQ(added.value(), 2);
    ASSERT_NE(library.Find("jump"), nullptr);
    EXPECT_FLOAT_EQ(library.Find("jump")->length, 0.25f);
    EXPECT_FLOAT_EQ(library.Find("music")->length, 1.5f);
    EXPECT_EQ(library.Find("jump")->samples, nullptr);
    EXPECT_EQ(library.Find("broken"), nullptr);
    EXPECT_EQ(library.Find("readme"), nullptr);
    // One warning in all: the text file is passed over silently, and a broken clip does not fail
    // the load.
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "audio: skipping a clip: " + (folder.path() / "broken.wav").string() +
                            ": truncated: the 'data' chunk needs 44100 "
                            "bytes, 956 remain"});
}

TEST_F(ClipFolderTest, HeadlessSourcesPlayForTheLengthOfTheirFile) {
    test::WriteBytes(folder.path() / "hit.wav", test::ToneWav(0.25f));
    Engine engine;
    auto& audio = engine.System<AudioSystem>();
    ASSERT_TRUE(LoadClipFolder(audio.clips(), folder.path(), audio.backend()).ok());
    auto& source = engine.activeScene().CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(audio.clips().Find("hit"));
    source.Play();
    // 0.25 s is 15 frames, so the clip is still playing after 14 and over after one more.
    engine.RunFrames(14);  // 0.233 s
    EXPECT_TRUE(source.isPlaying());
    engine.RunFrames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(ClipFolderTest, AFolderThatCannotBeListedFails) {
    AudioClipLibrary library;
    const auto missing = folder.path() / "missing";
    const Result<int> added = LoadClipFolder(library, missing, NullAudioBackend());
    ASSERT_FALSE(added.ok());
    // Searching backwards from position 0 makes this a prefix test; the reason after the colon is
    // left open.
    EXPECT_EQ(added.error().rfind("cannot list the clips in " + missing.string() + ": ", 0), 0u)
        << added.error();
}

}  // namespace
}  // namespace bopli
