/*
 * Checks what opening a store does when the file at its path cannot be used as one. Each test
 * plants a damaged or foreign file, opens the store on it, and then looks at the folder, the
 * captured log and the store it got. The old bytes must turn up under a "prefs.db.corrupt-" name,
 * while a new store takes over the original path. Helpers that edit a real store's bytes close it
 * first, so that its commits are in the main file and not in the log beside it.
 */
#include <fmt/chrono.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreTestSupport.h"

namespace bopli {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreRecoveryTest : public test::StoreTest {
protected:
    // Files beside the store whose names mark them as moved aside.
    std::vector<fs::path> MovedFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) {
                found.push_back(entry.path());
            }
        }
        // Directory order is unspecified. Sorting puts a name before its own longer forms, so for
        // one move the database comes first, then "-shm", then "-wal"; the tests index the result
        // on that basis.
        std::sort(found.begin(), found.end());
        return found;
    }

    // The store at the original path must be a fresh, working one.
    void ExpectFreshWorkingStore(KeyValueStore& store) {
        EXPECT_FALSE(store.HasKey("volume"));
        store.SetInt("volume", 3);
        ASSERT_TRUE(store.Save());
        // A second store opened on the path proves the value is in the file, not just in the first
        // store's memory.
        EXPECT_EQ(KeyValueStore::Open(Path("prefs.db"))->GetInt("volume"), 3);
    }

    // The bytes follow a fixed formula, starting 11, 48, 85, so a test can call this again to get
    // the content it expects.
    static std::string Garbage() {
        std::string bytes;
        for (int i = 0; i < 5000; ++i) {
            bytes += static_cast<char>((i * 37 + 11) & 0xff);
        }
        return bytes;
    }

    static void WriteStoreWithHeaderBytes(const fs::path& path, std::size_t offset,
                                          const std::string& header) {
        auto store = KeyValueStore::Open(path);
        store->SetInt("volume", 2);
        ASSERT_TRUE(store->Save());
        store.reset();
        std::string bytes = ReadFile(path);
        // Replacing as many bytes as the header argument holds keeps the file's length and every
        // later offset.
        bytes.replace(offset, header.size(), header);
        WriteFile(path, bytes);
    }

    static void Exec(const fs::path& path, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // EXPECT, not ASSERT, so that a failing statement still reaches the close below.
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
};

TEST_F(KeyValueStoreRecoveryTest, BadFilesAreMovedAsideIntact) {
    const fs::path path = Path("prefs.db");
    // Each entry leaves one bad file at the path. The loop below runs them one at a time in an
    // emptied folder.
    const std::function<void()> makers[] = {
        [&] { WriteFile(path, Garbage()); },
        [&] { WriteFile(path, "SQLite format 3"); },
        // A real store whose table pages are overwritten.
        [&] {
            auto store = KeyValueStore::Open(path);
            for (int i = 0; i < 300; ++i) {
                store->SetString("key" + std::to_string(i), std::string(100, 'v'));
            }
            ASSERT_TRUE(store->Save());
            store.reset();
            std::string bytes = ReadFile(path);
            ASSERT_GT(bytes.size(), 3 * 4096u);
            // Overwrites the second and third 4096-byte pages, bytes 4096 to 12287. The first page
            // keeps its header, so the file still looks like a database when it is opened.
            std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\x5a');
            WriteFile(path, bytes);
        },
        // Real stores whose header names a format SQLite does not know: the schema format
        // (big-endian, at 44), which it cannot read, or the write format (at 18), which keeps
        // it from writing.
        [&] {
            // The character list makes a four-byte string; a plain literal would end at its first
            // zero byte.
            WriteStoreWithHeaderBytes(path, 44, {'\0', '\0', '\0', '\x09'});
        },
        [&] { WriteStoreWithHeaderBytes(path, 18, {'\x30'}); },
        // A store whose key index no longer matches its table: SQLite's quick check passes it.
        [&] {
            auto store = KeyValueStore::Open(path);
            // So few short keys fit on one page, so the index's root page holds them all.
            for (const char* key : {"alpha", "beta", "gamma"}) {
                store->SetInt(key, 1);
            }
            ASSERT_TRUE(store->Save());
            store.reset();
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            sqlite3_stmt* root = nullptr;
            sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1,
                               &root, nullptr);
            ASSERT_EQ(sqlite3_step(root), SQLITE_ROW);
            const int page = sqlite3_column_int(root, 0);
            sqlite3_finalize(root);
            sqlite3_close(db);
            std::string bytes = ReadFile(path);
            // SQLite numbers pages from 1, so page 2 starts at byte 4096. The check below also
            // fails when nothing is found, since npos is larger than any page end.
            const std::size_t at = bytes.find("beta", (page - 1) * 4096);
            ASSERT_LT(at, page * 4096u);
            // "beta" becomes "beTa" in the index only. It still sorts between "alpha" and "gamma",
            // so the index stays in order and just disagrees with the table.
            bytes[at + 2] = 'T';
            WriteFile(path, bytes);
        },
        // A database of some other program.
        [&] {
            Exec(path,
                 "CREATE TABLE prefs(name TEXT, x INTEGER); INSERT INTO prefs VALUES('a', 1)");
        },
    };
    for (std::size_t n = 0; n < std::size(makers); ++n) {
        SCOPED_TRACE(n);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        makers[n]();
        // Some makers open stores themselves; clearing here leaves only the messages of the open
        // under test.
        logs_.clear();
        // Read before the store is opened, as the file is expected to be gone from this path
        // afterwards.
        const std::string original = ReadFile(path);

        auto store = KeyValueStore::Open(path);

        // The file itself, and any -wal or -shm opening it left beside it.
        const auto moved = MovedFiles();
        ASSERT_GE(moved.size(), 1u);
        EXPECT_TRUE(ReadFile(moved[0]) == original);
        for (std::size_t i = 1; i < moved.size(); ++i) {
            EXPECT_TRUE(moved[i] == moved[0].string() + "-shm" ||
                        moved[i] == moved[0].string() + "-wal")
                << moved[i];
        }
        ASSERT_EQ(logs_.size(), 1u);
        EXPECT_EQ(logs_[0].level, LogLevel::Warning);
        EXPECT_NE(logs_[0].text.find(moved[0].string()), std::string::npos) << logs_[0].text;
        EXPECT_EQ(store->state(), KeyValueStore::State::SetAside);
        ExpectFreshWorkingStore(*store);
        // Using the new store adds no further message.
        EXPECT_EQ(logs_.size(), 1u);
    }
}

// SQLite pairs a log with a database by name, so a "-wal" left behind would end up beside the
// fresh store. All three files therefore move under one shared base name.
TEST_F(KeyValueStoreRecoveryTest, CompanionFilesMoveWithTheBadFile) {
    const fs::path path = Path("prefs.db");
    WriteFile(path, Garbage());
    WriteFile(Path("prefs.db-wal"), "wal bytes");
    WriteFile(Path("prefs.db-shm"), "shm bytes");  // an index SQLite may rebuild

    auto store = KeyValueStore::Open(path);

    ASSERT_EQ(logs_.size(), 1u);
    const auto moved = MovedFiles();
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_TRUE(ReadFile(moved[0]) == Garbage());
    EXPECT_EQ(moved[1], moved[0].string() + "-shm");
    EXPECT_EQ(moved[2], moved[0].string() + "-wal");
    EXPECT_EQ(ReadFile(moved[2]), "wal bytes");
    ExpectFreshWorkingStore(*store);
}

TEST_F(KeyValueStoreRecoveryTest, TakenNamesAreNeverOverwritten) {
    // Occupy the names for the next few seconds so the move must pick another one.
    const std::time_t now = std::time(nullptr);
    std::vector<fs::path> occupied;
    // Covers the current second and the two after it, in case the clock ticks before the store is
    // opened.
    for (int second = 0; second < 3; ++second) {
        occupied.push_back(
            Path(fmt::format("prefs.db.corrupt-{:%Y%m%d-%H%M%S}", fmt::localtime(now + second))));
        WriteFile(occupied.back(), "earlier " + std::to_string(second));
    }
    const fs::path path = Path("prefs.db");

    // The second round must also avoid the name the first one took. The round number at the end
    // tells the two contents apart.
    for (int round = 0; round < 2; ++round) {
        WriteFile(path, Garbage() + std::to_string(round));
        logs_.clear();
        auto store = KeyValueStore::Open(path);
        ASSERT_EQ(logs_.size(), 1u);
        EXPECT_FALSE(store->HasKey("volume"));
    }

    const auto moved = MovedFiles();
    // Three planted files and two moved ones, so five; an overwritten file would leave fewer.
    ASSERT_EQ(moved.size(), occupied.size() + 2);
    for (int second = 0; second < 3; ++second) {
        EXPECT_EQ(ReadFile(occupied[second]), "earlier " + std::to_string(second));
    }
    int garbageCopies = 0;
    for (const auto& file : moved) {
        const std::string content = ReadFile(file);
        garbageCopies += content == Garbage() + "0" || content == Garbage() + "1";
    }
    EXPECT_EQ(garbageCopies, 2);
}

}  // namespace
}  // namespace bopli
