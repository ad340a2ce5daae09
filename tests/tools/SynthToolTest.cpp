/*
 * Starts the built bopli-synth as a child process and judges it by its exit code and the files it
 * leaves. The first test also renders the clip table in this process, which gives the frame counts
 * that the WAV headers are compared with. The other two feed the tool a bad rate and an unusable
 * folder and expect exit code 1.
 */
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
    // These pointers lead into tool and the by-value arguments, so neither may change or go away
    // before the spawn.
    std::vector<char*> argv = {tool.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // posix_spawn finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order matters: pid means nothing after a failed spawn, and status holds an exit code
    // only once waitpid has filled it and the child was not ended by a signal.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// At the full rate, and for the browser at half of it, also as IMA ADPCM.
TEST(SynthToolTest, WritesEveryClipAsAMonoWav) {
    const fs::path dir = test::FreshTempFolder("synth") / "audio";
    struct Case {
        std::vector<std::string> options;
        int rate, encoding, bitsPerSample;
    };
    const Case cases[] = {{{}, 44100, 1, 16},
                          {{"--rate", "22050"}, 22050, 1, 16},
                          {{"--rate", "22050", "--adpcm"}, 22050, 0x11, 4}};
    // Each clip's frames at the full rate, rendered once for the three cases.
    std::vector<std::size_t> fullFrames;
    for (const synth::ClipDefinition& clip : synth::AllClips())
        fullFrames.push_back(synth::RenderClip(clip).size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        SCOPED_TRACE(c.encoding);
        // Emptied for each case, so a file left by the previous one cannot pass for this one's.
        // The parent goes too, which leaves the tool two folder levels to create.
        fs::remove_all(dir.parent_path());
        std::vector<std::string> arguments = {dir.string()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(RunSynth(arguments), 0);
        for (std::size_t i = 0; i < synth::AllClips().size(); ++i) {
            const synth::ClipDefinition& clip = synth::AllClips()[i];
            SCOPED_TRACE(clip.name);
            const Result<WavFormat> format = ReadWavFormat(dir / (std::string(clip.name) + ".wav"));
            ASSERT_TRUE(format.ok()) << format.error();
            EXPECT_EQ(format.value().encoding, c.encoding);
            EXPECT_EQ(format.value().channels, 1);
            EXPECT_EQ(format.value().sampleRate, c.rate);
            EXPECT_EQ(format.value().bitsPerSample, c.bitsPerSample);
            const std::size_t full = fullFrames[i];
            // One frame of slack covers odd lengths: 1001 frames at half the rate are 500.5, for
            // which Decimate gives 501.
            EXPECT_NEAR(static_cast<double>(format.value().frameCount()),
                        static_cast<double>(full) * c.rate / 44100, 1);
        }
    }
    fs::remove_all(dir.parent_path());
}

// 44100 % 22000 leaves 100, so no whole factor leads to this rate. The missing clip shows that the
// refusal comes before the writing.
TEST(SynthToolTest, RefusesARateThatIsNoWholeFractionOfTheFullOne) {
    const fs::path dir = test::FreshTempFolder("synth") / "audio";
    EXPECT_EQ(RunSynth({dir.string(), "--rate", "22000"}), 1);
    EXPECT_FALSE(fs::exists(dir / "victory.wav"));
    fs::remove_all(dir.parent_path());
}

// A regular file stands where a parent folder is needed, so creating the folder below it fails
// whatever the permissions are.
TEST(SynthToolTest, FailsWhenTheFolderCannotBeMade) {
    const fs::path file = test::FreshTempFolder("synth") / "a-file";
    fs::remove_all(file);
    { std::ofstream(file) << "in the way"; }
    EXPECT_EQ(RunSynth({(file / "audio").string()}), 1);
    fs::remove(file);
}

}  // namespace
}  // namespace bopli
