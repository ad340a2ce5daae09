/*
 * Kills a process while it writes to a store and checks what the next open finds. A forked child
 * commits numbered generations and reports each through a pipe; the parent kills it after a random
 * delay, reads the reports and reopens the store. Four keys derive from one number, so a
 * half-applied commit shows up as a mismatch. All rounds share one file, so each continues from
 * the generation the last one left.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreTestSupport.h"

namespace bopli {
namespace {

using KeyValueStoreDurabilityTest = test::StoreTest;

// Child process: commits consistent generations forever. Reports -n before committing
// generation n and n once it is committed.
[[noreturn]] void CommitGenerations(const std::filesystem::path& path, int reportFd) {
    // Opened after the fork, because an SQLite connection must not be carried across one.
    auto store = KeyValueStore::Open(path);
    auto report = [reportFd](int n) {
        // Pipe writes this small are atomic, so a kill cannot leave half a number. _exit skips the
        // exit handlers inherited from the test process.
        if (write(reportFd, &n, sizeof n) != sizeof n) {
            _exit(3);
        }
    };
    for (int n = store->GetInt("a") + 1;; ++n) {
        store->SetInt("a", n);
        store->SetInt("b", n * 2);
        store->SetString("s", "v" + std::to_string(n));
        store->SetFloat("f", static_cast<float>(n) / 4);
        report(-n);
        if (!store->Save()) {
            _exit(2);
        }
        report(n);
    }
}

struct Reports {
    int lastCommitted = 0;
    bool diedInCommit = false;  // the last report announced a commit that never finished
};

Reports ReadReports(int readFd) {
    Reports reports;
    int n = 0;
    // Ends at end of file, once no process holds the write end. Reports of -1, 1, -2 give
    // lastCommitted 1 and diedInCommit true.
    while (read(readFd, &n, sizeof n) == sizeof n) {
        reports.diedInCommit = n < 0;
        if (n > 0) {
            reports.lastCommitted = n;
        }
    }
    return reports;
}

TEST_F(KeyValueStoreDurabilityTest, CommitsGoThroughTheWriteAheadLogWithFullSync) {
    const auto store = KeyValueStore::Open(Path("prefs.db"));
    // SQLite's journal mode and synchronous level, where 2 is FULL.
    EXPECT_EQ(store->durability(), (std::pair<std::string, int>{"wal", 2}));
}

TEST_F(KeyValueStoreDurabilityTest, KilledWriterLeavesTheLastCommitIntact) {
    const auto path = Path("prefs.db");
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(5, 50);
    Log::SetSink({});  // errors in the child go to stderr, not to its copy of the capture

    int previous = 0;
    int killsInCommit = 0;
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
        // With this copy open, ReadReports would wait forever after the child's death.
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        const Reports reports = ReadReports(fds[0]);
        const int reported = reports.lastCommitted;
        killsInCommit += reports.diedInCommit;
        close(fds[0]);

        auto store = KeyValueStore::Open(path);
        const int n = store->GetInt("a");
        EXPECT_GE(n, reported);
        EXPECT_GE(n, previous);
        // The kill can fall between a commit and its report: after 7 and -8 the store may hold 7
        // or 8. previous covers a child that died before reporting anything.
        EXPECT_LE(n, std::max(reported, previous) + 1) << "a generation never committed";
        EXPECT_EQ(store->GetInt("b"), n * 2);
        // The default "v0" matches n = 0, when nothing was committed yet.
        EXPECT_EQ(store->GetString("s", "v0"), "v" + std::to_string(n));
        EXPECT_EQ(store->GetFloat("f"), static_cast<float>(n) / 4);
        previous = n;
    }
    EXPECT_GT(previous, 0) << "the writer never committed";
    // A commit takes most of the writer's time, so kills land inside one: otherwise the rounds
    // tested nothing.
    EXPECT_GT(killsInCommit, 0);
}

}  // namespace
}  // namespace bopli
