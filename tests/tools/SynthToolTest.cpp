/*
 * Runs the built bopli-synth binary as a child process and judges it by its exit code and the
 * files it leaves behind. The helper spawns the tool, waits for it and turns its end into one
 * number. The success test then reads each WAV header back and compares it with a rendering made
 * in this process, and the failure test blocks the output path beforehand.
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

// POSIX leaves this declaration to the program; it passes the test's own environment on to the
// child.
extern char** environ;

namespace bopli {
namespace {

namespace fs = std::filesystem;

// Runs bopli-synth with one argument; its exit code, or -1 if it did not run to an end.
int RunSynth(const std::string& argument) {
    // argv needs writable char pointers, so both strings are local copies that outlive the spawn
    // call.
    std::string tool = BOPLI_BINARY_DIR "/bopli-synth";
    std::string arg = argument;
    char* argv[] = {tool.data(), arg.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order matters: after a failed spawn `pid` is not a child to wait for, and `status` means
    // something only once waitpid has returned that pid. A child killed by a signal also gives -1.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST(SynthToolTest, WritesEveryClipAsA16BitMonoWav) {
    const fs::path dir = test::FreshTempFolder("synth") / "audio";
    // Removes the parent as well, so the tool has to create both levels of the path itself.
    fs::remove_all(dir.parent_path());
    ASSERT_EQ(RunSynth(dir.string()), 0);
    for (const synth::ClipDefinition& clip : synth::AllClips()) {
        SCOPED_TRACE(clip.name);
        const Result<WavFormat> format = ReadWavFormat(dir / (std::string(clip.name) + ".wav"));
        ASSERT_TRUE(format.ok()) << format.error();
        EXPECT_EQ(format.value().encoding, 1);
        EXPECT_EQ(format.value().channels, 1);
        EXPECT_EQ(format.value().sampleRate, 44100);
        EXPECT_EQ(format.value().bitsPerSample, 16);
        EXPECT_EQ(format.value().frameCount(), synth::RenderClip(clip).size());
    }
    fs::remove_all(dir.parent_path());
}

TEST(SynthToolTest, FailsWhenTheFolderCannotBeMade) {
    const fs::path file = test::FreshTempFolder("synth") / "a-file";
    fs::remove_all(file);
    { std::ofstream(file) << "in the way"; }
    // A regular file stands where a parent folder is needed, so creation fails whatever
    // permissions the user running the test has.
    EXPECT_EQ(RunSynth((file / "audio").string()), 1);
    fs::remove(file);
}

}  // namespace
}  // namespace bopli
