// The game's command line, run as a player would: bad input gets one clear line and a non-zero
// exit, and the saved progress stays as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Png.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/GameConstant.h"
#include "tests/support/GameCommand.h"
#include "tests/support/TestData.h"

namespace bopli {
namespace {

namespace fs = std::filesystem;
using GC = GameConstant;
using testing::HasSubstr;

// Only ever copied from. The tests delete files from m_resources, so the build's own output stays
// whole for the other tests.
const fs::path kResources = BOPLI_BINARY_DIR "/resources";

using test::GameCommandRun;
using test::RunGame;

// Binary mode keeps the bytes exact, which both the store comparison and the PNG decoding need. A
// file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A data folder holding a returning player's progress, and a copy of the built resources.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = test::FreshTempFolder("command-line");
        m_resources = m_root / "resources";
        fs::copy(kResources, m_resources, fs::copy_options::recursive);
        auto store = KeyValueStore::Open(StoreFile());
        store->SetInt(GC::PLAYER_PREF_USER_COIN, 777);
        store->SetInt(GC::PLAYER_PREF_USER_HEART, 5);
        store->SetInt(GC::PLAYER_PREF_CURRENT_SKIN, 30);
        store->SetInt(GC::PLAYER_PREF_KEY_QUANTITY, 3);
        ASSERT_TRUE(store->Save());
        // The store is let go before the snapshot, so anything it might still write on closing is
        // part of m_saved and is not later taken for a change made by the game.
        store.reset();
        m_saved = ReadBytes(StoreFile());
    }
    void TearDown() override { fs::remove_all(m_root); }

    // The commands pass this file's parent as --data-dir, so the name has to match the one the
    // game uses inside that folder.
    fs::path StoreFile() const { return m_root / "data" / "prefs.db"; }
    // Settings naming the resource copy, plus `extra` members ("\"passPhrase\": \"x\"").
    fs::path WriteSettings(const std::string& extra = "") const {
        // Each call overwrites the same file, so the last call decides what the game reads. The
        // extra text is put in after a comma and must therefore be bare JSON members, without
        // braces or a leading comma.
        const fs::path file = m_root / "settings.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed out.
        std::ofstream(file) << "{\"resourceDirectory\": \"" << m_resources.string() << "\""
                            << (extra.empty() ? "" : ", " + extra) << "}";
        return file;
    }
    // Building the options also writes the settings file, without extra members.
    std::string Options() const {
        return "--data-dir " + StoreFile().parent_path().string() + " --settings " +
               WriteSettings().string();
    }
    void ExpectStoreUntouched() const {
        // Compared inside EXPECT_TRUE so that a failure prints the short message and not the raw
        // bytes of both files.
        EXPECT_TRUE(ReadBytes(StoreFile()) == m_saved) << "the store file changed";
    }

    fs::path m_root;
    fs::path m_resources;
    std::string m_saved;
};

TEST_F(CommandLineTest, AFailedBootExitsNonZeroNamesTheResourceAndKeepsTheProgress) {
    struct Case {
        const char* name;
        const char* removed;  // from the resource copy
        // Extra members for WriteSettings, empty for none.
        const char* settings;
        // The resource the message must name. It can differ from the removed file: the wrong pass
        // phrase removes nothing and is still reported against config/store.
        const char* resource;
    };
    const Case cases[] = {
        {"store configuration missing", "config/store", "", "config/store"},
        {"wrong pass phrase", "", "\"passPhrase\": \"not it\"", "config/store"},
        {"level bundle missing", "bundles/levels", "", "bundles/levels"},
        // Read from the resource folder, not from beside the executable.
        {"ball tuning missing", "ball.json", "", "ball.json"},
        {"ball skeleton missing", "anim/ball.json", "", "anim/ball.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a full copy. Otherwise the file removed by the case before would
        // still be missing and could stop the boot first.
        fs::remove_all(m_resources);
        fs::copy(kResources, m_resources, fs::copy_options::recursive);
        // An empty name must be skipped: joined to the folder it means the folder itself, and
        // removing one that is not empty throws.
        if (*c.removed)
            fs::remove(m_resources / c.removed);
        const GameCommandRun run =
            RunGame("--headless --seconds 2 --data-dir " + StoreFile().parent_path().string() +
                    " --settings " + WriteSettings(c.settings).string());
        EXPECT_EQ(run.status, 1) << run.output;
        // The colon after the name ends the match, so a longer resource name with the same
        // beginning does not pass.
        EXPECT_THAT(run.output, HasSubstr(std::string("boot stopped: ") + c.resource + ": "));
        ExpectStoreUntouched();
    }
}

TEST_F(CommandLineTest, AudioComesFromTheResourceFolder) {
    // Missing audio must not stop the game: the run still exits with 0, and the path in its output
    // shows that it looked in the copy.
    fs::remove_all(m_resources / "audio");
    const GameCommandRun run = RunGame("--headless --seconds 1 " + Options());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr((m_resources / "audio").string()));
}

TEST_F(CommandLineTest, BadInputGetsOneClearLineAndANonZeroExit) {
    const std::string folder = m_root.string();
    const std::string level = "hint-and-zoom";
    const std::string script = BOPLI_SOURCE_DIR "/content/levels/" + level + ".script";
    struct Case {
        std::string arguments;
        std::string line;
    };
    // Where the text goes on to list the levels, the expected line stops before the list, so
    // adding a level does not break the case.
    const Case cases[] = {
        {"--settings " + folder, "bopli: settings: cannot read " + folder + ": it is a folder"},
        {"--settings " + folder + "/none.json",
         "bopli: settings: cannot open " + folder + "/none.json: No such file or directory"},
        {"--headless --level " + level + " --script " + folder,
         "cannot read " + folder + ": it is a folder"},
        {"--check-level " + folder, "cannot read " + folder + ": it is a folder"},
        {"--headless --seconds abc",
         "bopli: --seconds: must be a number of seconds above 0, "
         "not 'abc'"},
        {"--headless --level nosuch --script " + script,
         "unknown level 'nosuch'; the levels are: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const GameCommandRun run =
            RunGame(c.arguments + " --data-dir " + StoreFile().parent_path().string());
        // Any non-zero status will do here, while the failed boot above must give exactly 1.
        EXPECT_NE(run.status, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.line));
        ExpectStoreUntouched();
    }
}

TEST_F(CommandLineTest, AScreenshotAfterTheLevelEndedShowsTheEnd) {
    const std::string level = "hint-and-zoom";
    const fs::path shot = m_root / "end.png";
    // The 500 seconds are an upper limit: the output must say the level completed, so the run has
    // to end before the time asked for.
    const GameCommandRun run = RunGame("--screenshot " + shot.string() + " --level " + level +
                                       " --script " BOPLI_SOURCE_DIR "/content/levels/" + level +
                                       ".script --seconds 500 --width 64 --height 64");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("completed after"));
    EXPECT_THAT(run.output, HasSubstr("the screenshot shows the end"));
    EXPECT_TRUE(fs::exists(shot));
}

// A screenshot of the game from its boot is drawn at the size asked for, 1280x720 by default.
TEST_F(CommandLineTest, AScreenshotOfTheGameHasTheSizeAskedFor) {
    struct Case {
        // Begins with a space when not empty, because it is appended directly after "--seconds
        // 0.5".
        const char* size;
        int width, height;
    };
    for (const Case& c : {Case{"", 1280, 720}, Case{" --width 200 --height 120", 200, 120}}) {
        SCOPED_TRACE(c.size);
        const fs::path shot = m_root / "home.png";
        const GameCommandRun run = RunGame("--screenshot " + shot.string() + " --seconds 0.5" +
                                           c.size + " --data-dir " + (m_root / "data").string());
        // Stops at a failed run, since both cases write the same file and the picture of the first
        // could otherwise be decoded for the second.
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string bytes = ReadBytes(shot);
        const Result<Image> image = DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        ASSERT_TRUE(image.ok());
        EXPECT_EQ(image.value().width, c.width);
        EXPECT_EQ(image.value().height, c.height);
    }
}

}  // namespace
}  // namespace bopli
