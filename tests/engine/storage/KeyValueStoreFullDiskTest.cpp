// The store on a disk with no byte free: what was saved is read, including commits still in
// the write-ahead log of a writer that was killed; nothing is written while the disk is full;
// and the changes are saved once it has room again.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreTestSupport.h"
#include "support/TinyDisk.h"

namespace bopli {
namespace {

namespace fs = std::filesystem;

using KeyValueStoreFullDiskTest = test::StoreTest;

enum class Left { Closed, KilledWriter, KilledWriterWithoutIndex };

// Saves the coins; a killed writer leaves its last commit in the -wal file beside the store.
void SaveCoins(const fs::path& path, int coins, Left left) {
    if (left == Left::Closed) {
        auto store = KeyValueStore::Open(path);
        store->SetInt("coins", coins);
        ASSERT_TRUE(store->Save());
        return;
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = KeyValueStore::Open(path);
        store->SetInt("coins", 1);
        store->Save();
        store->SetInt("coins", coins);
        _exit(store->Save() ? 0 : 1);  // no close: the log is not folded into the file
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(path.string() + "-wal"));
    if (left == Left::KilledWriterWithoutIndex)
        fs::remove(path.string() + "-shm");
}

TEST_F(KeyValueStoreFullDiskTest, SavedValuesAreReadAndChangesWaitForRoom) {
    for (const Left left : {Left::Closed, Left::KilledWriter, Left::KilledWriterWithoutIndex}) {
        SCOPED_TRACE(static_cast<int>(left));
        const auto disk = test::TinyDisk::Mount(1 << 20);
        if (!disk)
            GTEST_SKIP() << test::TinyDisk::kCannotMount;
        const fs::path path = disk->path() / "prefs.db";
        SaveCoins(path, 777, left);
        disk->Fill();
        const std::string saved = ReadFile(path);
        logs_.clear();

        auto store = KeyValueStore::Open(path);
        EXPECT_EQ(store->GetInt("coins"), 777);
        // The killed writer's index is there already, so the file opens as usual; without it,
        // the index must be made, which the full disk refuses.
        if (left != Left::KilledWriter) {
            EXPECT_EQ(store->state(), KeyValueStore::State::NotSaving);
            ASSERT_EQ(logs_.size(), 1u);
            EXPECT_EQ(logs_[0].level, LogLevel::Warning);
        }
        store->SetInt("coins", 5);
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(store->state(), KeyValueStore::State::NotSaving);
        EXPECT_TRUE(ReadFile(path) == saved) << "the file is never written while full";
        EXPECT_EQ(store->GetInt("coins"), 5);
        // The stored value again: its commit writes nothing, which proves nothing.
        store->SetInt("coins", 777);
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(store->state(), KeyValueStore::State::NotSaving);

        disk->Free();
        store->SetInt("coins", 5);
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(store->state(), KeyValueStore::State::Ok);
        store.reset();
        auto reopened = KeyValueStore::Open(path);
        EXPECT_EQ(reopened->GetInt("coins"), 5);
        EXPECT_EQ(reopened->state(), KeyValueStore::State::Ok);
    }
}

}  // namespace
}  // namespace bopli
