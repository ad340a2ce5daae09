#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreTestSupport.h"

namespace bopli {
namespace {

using KeyValueStoreDurabilityTest = test::StoreTest;

// Child process: commits consistent generations forever, reporting each committed one.
[[noreturn]] void CommitGenerations(const std::filesystem::path& path, int reportFd) {
    auto store = KeyValueStore::Open(path);
    for (int n = store->GetInt("a") + 1;; ++n) {
        store->SetInt("a", n);
        store->SetInt("b", n * 2);
        store->SetString("s", "v" + std::to_string(n));
        store->SetFloat("f", static_cast<float>(n) / 4);
        if (!store->Save()) {
            _exit(2);
        }
        if (write(reportFd, &n, sizeof n) != sizeof n) {
            _exit(3);
        }
    }
}

// The last generation the child reported before it died, or 0.
int LastReported(int readFd) {
    int last = 0;
    int n = 0;
    while (read(readFd, &n, sizeof n) == sizeof n) {
        last = n;
    }
    return last;
}

TEST_F(KeyValueStoreDurabilityTest, KilledWriterLeavesTheLastCommitIntact) {
    const auto path = Path("prefs.db");
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(5, 50);
    Log::SetSink({});  // errors in the child go to stderr, not to its copy of the capture

    int previous = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            CommitGenerations(path, fds[1]);
        }
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        const int reported = LastReported(fds[0]);
        close(fds[0]);

        auto store = KeyValueStore::Open(path);
        const int n = store->GetInt("a");
        EXPECT_GE(n, reported);
        EXPECT_GE(n, previous);
        EXPECT_EQ(store->GetInt("b"), n * 2);
        EXPECT_EQ(store->GetString("s", "v0"), "v" + std::to_string(n));
        EXPECT_EQ(store->GetFloat("f"), static_cast<float>(n) / 4);
        previous = n;
    }
    EXPECT_GT(previous, 0) << "the writer never committed";
}

}  // namespace
}  // namespace bopli
