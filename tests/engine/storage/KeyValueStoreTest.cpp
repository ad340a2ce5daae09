/*
 * Checks the values a store keeps, what reaches its file and how it reports failure. The first
 * suite repeats its tests with writes pending, saved, or read back by a reopened store: a test
 * writes, calls Settle, then reads through store_. The file tests put a second store or a raw
 * SQLite connection on the same path to see what is on disk or to hold a lock. The later ones make
 * the path unwritable or unusable, and expect state(), Save() and the captured log to say so while
 * values can still be read.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreTestSupport.h"

namespace bopli {
namespace {

// How far writes have travelled before they are read back.
enum class Stage { Pending, Saved, Reopened };

// Runs each test once per Stage. The tests reach the store only through store_ and call Settle
// between writing and reading, so one body serves all three stages.
class KeyValueStoreStageTest : public test::StoreTest, public ::testing::WithParamInterface<Stage> {
protected:
    void SetUp() override {
        // The override replaces the base fixture's set-up, so it is called explicitly, before Path
        // is used.
        StoreTest::SetUp();
        // Only the reopened stage needs a file; the other two stay in memory, where Save must
        // succeed as well.
        store_ = GetParam() == Stage::Reopened ? KeyValueStore::Open(Path("prefs.db"))
                                               : KeyValueStore::InMemory();
    }

    // Moves the writes made so far to the stage under test.
    void Settle() {
        if (GetParam() == Stage::Pending) {
            return;
        }
        ASSERT_TRUE(store_->Save());
        if (GetParam() == Stage::Reopened) {
            // Closes the old store first. The assignment alone would open the new one while the
            // old one still held the file.
            store_.reset();
            store_ = KeyValueStore::Open(Path("prefs.db"));
        }
    }

    // Settle may replace this store, so a pointer or reference to it must not be kept across that
    // call.
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(KeyValueStoreStageTest, ValuesRoundTripExactly) {
    const int ints[] = {0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Negative zero, the smallest denormal and the infinities would be lost by a detour through
    // rounded text or by a check for ordinary numbers.
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            -3.5e-7f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    // The explicit length of 10 keeps the zero byte and what follows it; without it the string
    // would end at "nul".
    const std::string strings[] = {"", "plain", std::string("nul\0inside", 10), "\xc3\xa9t\xc3\xa9",
                                   std::string(100000, 'x')};
    for (int i : ints) {
        store_->SetInt("i" + std::to_string(i), i);
    }
    for (std::size_t n = 0; n < std::size(floats); ++n) {
        store_->SetFloat("f" + std::to_string(n), floats[n]);
    }
    for (std::size_t n = 0; n < std::size(strings); ++n) {
        store_->SetString("s" + std::to_string(n), strings[n]);
    }
    // Kept out of the array because NaN compares unequal even to itself, so it needs its own check
    // with isnan.
    store_->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Settle();

    for (int i : ints) {
        // The default 42 is none of the stored numbers, so a lost key cannot pass as a kept one.
        EXPECT_EQ(store_->GetInt("i" + std::to_string(i), 42), i);
    }
    for (std::size_t n = 0; n < std::size(floats); ++n) {
        const float value = store_->GetFloat("f" + std::to_string(n), 42);
        EXPECT_EQ(value, floats[n]) << n;
        // -0.0 == 0.0 is true, so only the sign bit shows whether the minus survived.
        EXPECT_EQ(std::signbit(value), std::signbit(floats[n])) << n;
    }
    for (std::size_t n = 0; n < std::size(strings); ++n) {
        EXPECT_EQ(store_->GetString("s" + std::to_string(n), "default"), strings[n]) << n;
    }
    EXPECT_TRUE(std::isnan(store_->GetFloat("nan", 42)));
}

TEST_P(KeyValueStoreStageTest, MissingOrMistypedKeysGiveTheDefault) {
    store_->SetInt("int", 7);
    store_->SetFloat("float", 2.5f);
    store_->SetString("string", "text");
    // One key written twice with different types: the later write replaces both the value and its
    // type, so reading it as an int gives the default below.
    store_->SetInt("retyped", 1);
    store_->SetString("retyped", "now a string");
    Settle();

    EXPECT_EQ(store_->GetInt("float", -1), -1);
    EXPECT_EQ(store_->GetInt("string", -1), -1);
    // Numbers are not converted either: the int 7 read as a float gives the default, not 7.
    EXPECT_EQ(store_->GetFloat("int", -1), -1);
    EXPECT_EQ(store_->GetFloat("string", -1), -1);
    EXPECT_EQ(store_->GetString("int", "d"), "d");
    EXPECT_EQ(store_->GetString("float", "d"), "d");
    EXPECT_EQ(store_->GetInt("retyped", -1), -1);
    EXPECT_EQ(store_->GetString("retyped"), "now a string");
    EXPECT_TRUE(store_->HasKey("int"));

    EXPECT_FALSE(store_->HasKey("missing"));
    // Keys are case-sensitive.
    EXPECT_FALSE(store_->HasKey("INT"));
    EXPECT_EQ(store_->GetInt("missing"), 0);
    EXPECT_EQ(store_->GetFloat("missing"), 0);
    EXPECT_EQ(store_->GetString("missing"), "");
    EXPECT_EQ(store_->GetInt("missing", 9), 9);
}

TEST_P(KeyValueStoreStageTest, KeysWithSqlMetacharactersStayDistinct) {
    const std::string keys[] = {"",
                                "'",
                                "\"",
                                "a'b\"c",
                                "'; DROP TABLE prefs; --",
                                "%",
                                "_",
                                "a",
                                "?1",
                                ":key",
                                "@x",
                                "$y",
                                "\\",
                                "a%",
                                std::string("k\0z", 3),
                                "\xff\xfe",
                                "key with spaces"};
    for (std::size_t n = 0; n < std::size(keys); ++n) {
        // Each value carries its key and index, such as "%#5", so two keys treated as one would
        // show up as a wrong value.
        store_->SetString(keys[n], keys[n] + "#" + std::to_string(n));
    }
    Settle();

    for (std::size_t n = 0; n < std::size(keys); ++n) {
        EXPECT_EQ(store_->GetString(keys[n]), keys[n] + "#" + std::to_string(n)) << n;
    }
    EXPECT_FALSE(store_->HasKey("b"));
    // Fails if the key "k\0z" is cut at its zero byte.
    EXPECT_FALSE(store_->HasKey("k"));
}

TEST_P(KeyValueStoreStageTest, DeletesRemoveOnlyTheirKeys) {
    store_->SetInt("a", 1);
    store_->SetInt("b", 2);
    store_->SetInt("c", 3);
    // Settling here makes the deletes below act on values that have already reached the stage
    // under test, not only on fresh writes.
    Settle();
    store_->DeleteKey("a");
    store_->DeleteKey("never set");
    Settle();
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_EQ(store_->GetInt("a", -1), -1);
    EXPECT_EQ(store_->GetInt("b"), 2);

    store_->DeleteAll();
    // Written after DeleteAll and before the next Settle, so the order counts: the clearing must
    // take "b" and "c" but leave this one.
    store_->SetInt("after", 4);
    Settle();
    EXPECT_FALSE(store_->HasKey("b"));
    EXPECT_FALSE(store_->HasKey("c"));
    EXPECT_EQ(store_->GetInt("after"), 4);

    // A key deleted earlier can be set again; no trace of the deletion may hide the new value.
    store_->SetInt("a", 5);
    Settle();
    EXPECT_EQ(store_->GetInt("a"), 5);
}

std::string StageName(const ::testing::TestParamInfo<Stage>& info) {
    switch (info.param) {
        case Stage::Pending:
            return "Pending";
        case Stage::Saved:
            return "Saved";
        case Stage::Reopened:
            return "Reopened";
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return "";
}

// The name function gives each run a readable ending, such as ValuesRoundTripExactly/Saved, in
// place of an index.
INSTANTIATE_TEST_SUITE_P(Stages, KeyValueStoreStageTest,
                         ::testing::Values(Stage::Pending, Stage::Saved, Stage::Reopened),
                         StageName);

class KeyValueStoreFileTest : public test::StoreTest {};

TEST_F(KeyValueStoreFileTest, WritesReachTheFileOnlyOnSave) {
    const auto path = Path("prefs.db");
    auto writer = KeyValueStore::Open(path);
    writer->SetInt("kept", 1);
    writer->SetInt("doomed", 2);
    ASSERT_TRUE(writer->Save());

    writer->SetInt("kept", 10);
    writer->SetInt("new", 3);
    writer->DeleteKey("doomed");
    // Opened while the writer has unsaved changes, so it must see the values of the first save,
    // including the key the writer has already deleted.
    auto reader = KeyValueStore::Open(path);
    EXPECT_EQ(reader->GetInt("kept"), 1);
    EXPECT_FALSE(reader->HasKey("new"));
    EXPECT_TRUE(reader->HasKey("doomed"));

    ASSERT_TRUE(writer->Save());
    // The reader is not reopened and has read this key before, so a value remembered from then
    // would fail here.
    EXPECT_EQ(reader->GetInt("kept"), 10);
    EXPECT_EQ(reader->GetInt("new"), 3);
    EXPECT_FALSE(reader->HasKey("doomed"));

    writer->SetInt("unsaved", 4);
    writer->DeleteAll();
    // Closing a store without Save drops its pending writes, here both the new key and the
    // DeleteAll.
    writer.reset();
    reader.reset();
    auto reopened = KeyValueStore::Open(path);
    EXPECT_FALSE(reopened->HasKey("unsaved"));
    EXPECT_EQ(reopened->GetInt("kept"), 10);
    EXPECT_TRUE(logs_.empty());
}

TEST_F(KeyValueStoreFileTest, FileIsInWriteAheadLogMode) {
    const auto path = Path("prefs.db");
    // The returned store is destroyed at the end of this statement. SQLite records write-ahead
    // mode in the file, so the separate connection below still sees it.
    KeyValueStore::Open(path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* mode = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    // The text belongs to the statement, so it is compared before the statement is finalized.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    sqlite3_finalize(mode);
    sqlite3_close(db);
}

TEST_F(KeyValueStoreFileTest, CreatesParentDirectories) {
    const auto path = Path("nested/deeper/prefs.db");
    // Saving with nothing to write succeeds, even where both folders had to be made first.
    ASSERT_TRUE(KeyValueStore::Open(path)->Save());
    auto store = KeyValueStore::Open(path);
    store->SetString("k", "v");
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(KeyValueStore::Open(path)->GetString("k"), "v");
}

TEST_F(KeyValueStoreFileTest, FailedSaveKeepsPendingWritesForRetry) {
    const auto path = Path("prefs.db");
    auto store = KeyValueStore::Open(path);
    store->SetInt("a", 1);
    store->SetString("b", "two");

    // Another connection holding the write lock makes the commit fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, without writing anything, and holds it until the
    // ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store->Save());
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_EQ(logs_[0].level, LogLevel::Error);
    EXPECT_NE(logs_[0].text.find(path.string()), std::string::npos) << logs_[0].text;
    // The failed save keeps the values readable from the same store.
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->state(), KeyValueStore::State::NotSaving);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Nothing is set again before this call, so the retry has only the kept writes to save; the
    // reopened store then finds both.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->state(), KeyValueStore::State::Ok);
    store.reset();
    auto reopened = KeyValueStore::Open(path);
    EXPECT_EQ(reopened->GetInt("a"), 1);
    EXPECT_EQ(reopened->GetString("b"), "two");
}

TEST_F(KeyValueStoreFileTest, AnEmptyFileIsAnEmptyStoreAndSaysSo) {
    WriteFile(Path("prefs.db"), "");
    auto store = KeyValueStore::Open(Path("prefs.db"));
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_EQ(logs_[0].level, LogLevel::Warning);
    EXPECT_NE(logs_[0].text.find("is empty"), std::string::npos) << logs_[0].text;
    // The warning does not stop the store from accepting and saving writes.
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save());
}

// Takes write access away from a path; as root, by the immutable attribute. False when neither
// works here.
bool ForbidWrites(const std::filesystem::path& path) {
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    // Tests the effect and not the bits, because root may write whatever the permissions say. Only
    // then is the attribute tried.
    if (::access(path.c_str(), W_OK) != 0) {
        return true;
    }
    const std::string command = "chattr +i '" + path.string() + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

void AllowWrites(const std::filesystem::path& path) {
    // The attribute goes first, since an immutable file refuses a change of permissions. The
    // result is ignored because the attribute may never have been set.
    const std::string command = "chattr -i '" + path.string() + "' 2>/dev/null";
    [[maybe_unused]] const int ignored = std::system(command.c_str());
    std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

TEST_F(KeyValueStoreFileTest, AStoreThatCannotBeWrittenIsReadAndSaysSo) {
    // A read-only folder stops SQLite from making its companion files beside the store; a
    // read-only file stops writes to the store itself.
    for (const bool wholeFolder : {true, false}) {
        SCOPED_TRACE(wholeFolder ? "read-only folder" : "read-only file");
        const auto folder = Path(wholeFolder ? "folder" : "file");
        const auto path = folder / "prefs.db";
        auto writer = KeyValueStore::Open(path);
        writer->SetInt("coins", 777);
        writer->SetString("skins", "24,7");
        ASSERT_TRUE(writer->Save());
        // Closing the writer folds its log into the main file, so the bytes read next hold both
        // values.
        writer.reset();
        const std::string saved = ReadFile(path);
        if (!ForbidWrites(wholeFolder ? folder : path)) {
            GTEST_SKIP() << "cannot take write access away here";
        }
        logs_.clear();

        auto store = KeyValueStore::Open(path);
        EXPECT_EQ(store->GetInt("coins"), 777);
        EXPECT_EQ(store->GetString("skins"), "24,7");
        ASSERT_EQ(logs_.size(), 1u);
        EXPECT_EQ(logs_[0].level, LogLevel::Warning);
        EXPECT_NE(logs_[0].text.find("changes will not be saved"), std::string::npos)
            << logs_[0].text;
        EXPECT_EQ(store->state(), KeyValueStore::State::NotSaving);
        store->SetInt("coins", 0);
        // The change is visible in this store although it cannot be saved.
        EXPECT_EQ(store->GetInt("coins"), 0);
        EXPECT_FALSE(store->Save());
        // Closed before the bytes are compared, so a write made while closing would be noticed
        // too.
        store.reset();
        AllowWrites(wholeFolder ? folder : path);
        EXPECT_TRUE(ReadFile(path) == saved);
    }
}

TEST_F(KeyValueStoreFileTest, UnusablePathFallsBackToMemory) {
    // A regular file where a directory is needed: works even when running as root.
    WriteFile(Path("blocker"), "not a directory");
    auto store = KeyValueStore::Open(Path("blocker/prefs.db"));
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_EQ(logs_[0].level, LogLevel::Error);
    EXPECT_EQ(store->state(), KeyValueStore::State::Unavailable);

    store->SetInt("a", 1);
    EXPECT_EQ(store->GetInt("a"), 1);
    // Unlike a store made by InMemory, whose Save succeeds, one that fell back to memory reports
    // that nothing was kept.
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->GetInt("a"), 1);
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(ReadFile(Path("blocker")), "not a directory");
    // The failed Save adds no second message to the one from opening.
    EXPECT_EQ(logs_.size(), 1u);
}

}  // namespace
}  // namespace bopli
