// The home tells the player when the saved progress is not kept as usual: on a full disk the
// progress is still loaded, the notice says it is not being saved, and it goes once a save
// works again.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstant.h"
#include "game/home/StorageNotice.h"
#include "support/LeaderboardServers.h"
#include "support/TinyDisk.h"
#include "tests/game/home/HomeTestSupport.h"

namespace bopli::test {
namespace {

class StorageNoticeTest : public HomeTest {
protected:
    // The store is shared through Preferences and outlives the fixture, so an in-memory one
    // replaces it. Otherwise the next test would go on using this test's file.
    ~StorageNoticeTest() override { Preferences::Use(KeyValueStore::InMemory()); }

    // The notice's text while it is shown, else empty.
    std::string Shown() {
        auto* notice = engine.activeScene().FindObjectOfType<StorageNotice>();
        if (!notice || !notice->m_box->activeInHierarchy())
            return {};
        return notice->m_text->text;
    }
    // Starts the home on the given store. The store must be in place before the user info is
    // loaded, and the defaults are reset first so that values from an earlier boot cannot pass for
    // loaded ones.
    void Boot(std::unique_ptr<KeyValueStore> store) {
        Preferences::Use(std::move(store));
        MainModel::ResetToDefaults();
        MainModel::LoadUserInfo();  // as the boot does
        MainModel::configLoaded = true;
        OpenHome(std::nullopt);
    }
};

TEST_F(StorageNoticeTest, EachWayTheStoreIsNotKeptIsToldAndAWorkingOneIsNot) {
    ScratchDirectory folder("bopli-storage-notice");
    // Three kinds of broken path: a file that is no database, a file standing where a folder is
    // needed, and a folder standing where the database file should be.
    std::ofstream(folder.path() / "garbage.db") << std::string(5000, 'g');
    std::ofstream(folder.path() / "blocker") << "not a folder";
    std::filesystem::create_directory(folder.path() / "a-folder.db");
    struct Case {
        std::function<std::unique_ptr<KeyValueStore>()> open;
        KeyValueStore::State state;
    };
    const Case cases[] = {
        {[] { return KeyValueStore::InMemory(); }, KeyValueStore::State::Ok},
        {[&] { return KeyValueStore::Open(folder.path() / "fresh.db"); }, KeyValueStore::State::Ok},
        {[&] { return KeyValueStore::Open(folder.path() / "garbage.db"); },
         KeyValueStore::State::SetAside},
        {[&] { return KeyValueStore::Open(folder.path() / "blocker" / "prefs.db"); },
         KeyValueStore::State::Unavailable},
        {[&] { return KeyValueStore::Open(folder.path() / "a-folder.db"); },
         KeyValueStore::State::Unavailable},
    };
    for (const Case& c : cases) {
        auto store = c.open();
        // Checked before the store is moved into Boot, after which this pointer is empty.
        ASSERT_EQ(store->state(), c.state);
        Boot(std::move(store));
        const char* message = StorageNotice::Message(c.state);
        // Message gives null for a state that needs no notice, which has to match an empty text
        // here.
        EXPECT_EQ(Shown(), message ? message : "") << static_cast<int>(c.state);
    }
}

TEST_F(StorageNoticeTest, OnAFullDiskTheProgressLoadsAndTheNoticeStaysUntilASaveWorks) {
    const auto disk = TinyDisk::Mount(1 << 20);
    if (!disk)
        GTEST_SKIP() << TinyDisk::kCannotMount;
    const auto path = disk->path() / "prefs.db";
    {
        // The inner scope closes this store before the disk is filled, so the progress is complete
        // on disk when it is opened again.
        auto store = KeyValueStore::Open(path);
        store->SetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, 4);
        store->SetInt(GameConstant::PLAYER_PREF_USER_COIN, 1250);
        store->SetString(GameConstant::PLAYER_PREF_UNLOCK_SKINS, "24,7");
        ASSERT_TRUE(store->Save());
    }
    disk->Fill();

    Boot(KeyValueStore::Open(path));
    // The stored 4 reads back as map level 5.
    EXPECT_EQ(MainModel::GetMapLevel(), 5);
    EXPECT_EQ(MainModel::totalCoin, 1250);
    EXPECT_EQ(MainModel::unlockSkins, (std::vector<int>{24, 7}));
    EXPECT_EQ(home->m_textCoin->text, "1,250");
    EXPECT_EQ(Shown(), StorageNotice::Message(KeyValueStore::State::NotSaving));

    MainModel::UpdateTotalCoin(10);  // refused by the full disk
    Frames(2);
    EXPECT_FALSE(Shown().empty());
    disk->Free();
    MainModel::UpdateTotalCoin(10);
    Frames(2);
    EXPECT_EQ(Shown(), "");
    Preferences::Use(KeyValueStore::InMemory());  // closes the file
    // The save that works also carries the coins of the refused one, which stayed in memory: 1250
    // + 10 + 10 = 1270.
    EXPECT_EQ(KeyValueStore::Open(path)->GetInt(GameConstant::PLAYER_PREF_USER_COIN), 1270);
}

}  // namespace
}  // namespace bopli::test
