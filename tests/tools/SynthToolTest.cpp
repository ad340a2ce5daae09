#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "tests/support/TestData.h"
#include "tools/synth/ClipTable.h"

extern char** environ;

namespace bopli {
namespace {

namespace fs = std::filesystem;

// Runs bopli-synth; its exit code, or -1 if it did not run to an end.
int RunSynth(std::vector<std::string> arguments) {
    std::string tool = BOPLI_BINARY_DIR "/bopli-synth";
    std::vector<char*> argv = {tool.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// At the full rate, and at half of it for the browser.
TEST(SynthToolTest, WritesEveryClipAsA16BitMonoWav) {
    const fs::path dir = test::FreshTempFolder("synth") / "audio";
    for (const int rate : {44100, 22050}) {
        SCOPED_TRACE(rate);
        fs::remove_all(dir.parent_path());
        ASSERT_EQ(RunSynth({dir.string(), "--rate", std::to_string(rate)}), 0);
        for (const synth::ClipDefinition& clip : synth::AllClips()) {
            SCOPED_TRACE(clip.name);
            const Result<WavFormat> format = ReadWavFormat(dir / (std::string(clip.name) + ".wav"));
            ASSERT_TRUE(format.ok()) << format.error();
            EXPECT_EQ(format.value().encoding, 1);
            EXPECT_EQ(format.value().channels, 1);
            EXPECT_EQ(format.value().sampleRate, rate);
            EXPECT_EQ(format.value().bitsPerSample, 16);
            const std::size_t full = synth::RenderClip(clip).size();
            EXPECT_NEAR(static_cast<double>(format.value().frameCount()),
                        static_cast<double>(full) * rate / 44100, 1);
        }
    }
    fs::remove_all(dir.parent_path());
}

TEST(SynthToolTest, RefusesARateThatIsNoWholeFractionOfTheFullOne) {
    const fs::path dir = test::FreshTempFolder("synth") / "audio";
    EXPECT_EQ(RunSynth({dir.string(), "--rate", "22000"}), 1);
    EXPECT_FALSE(fs::exists(dir / "victory.wav"));
    fs::remove_all(dir.parent_path());
}

TEST(SynthToolTest, FailsWhenTheFolderCannotBeMade) {
    const fs::path file = test::FreshTempFolder("synth") / "a-file";
    fs::remove_all(file);
    { std::ofstream(file) << "in the way"; }
    EXPECT_EQ(RunSynth({(file / "audio").string()}), 1);
    fs::remove(file);
}

}  // namespace
}  // namespace bopli
