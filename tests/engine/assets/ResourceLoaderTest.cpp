/*
 * Checks that text resources load by relative path through a callback, a coroutine and a blocking
 * call, and that failures name the file and the reason. The fixture gives each test its own engine
 * and a temporary folder holding one known file, and points the engine's loader at it.
 * Asynchronous results arrive only while the engine runs, so those tests start a load and then run
 * the engine until the result is there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/assets/ResourceLoader.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineRun.h"
#include "tests/support/TestData.h"

namespace bopli {
namespace {

namespace fs = std::filesystem;

class ResourceLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = test::FreshTempFolder("resources");
        fs::create_directories(m_dir / "config");
        // Binary mode keeps the newline as one byte, and the temporary stream closes at the end of
        // the statement, so the file is complete before a test reads it.
        std::ofstream(m_dir / "config" / "store", std::ios::binary) << "line one\nline two";
        loader.SetDirectory(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Must stay declared before the loader reference, which is initialised from it.
    Engine engine;
    ResourceLoader& loader = engine.System<ResourceLoader>();
    fs::path m_dir;
};

struct Reader : Component {
    ResourceLoader* loader = nullptr;
    std::optional<Result<std::string>> text;
    // The path is taken by value so that the coroutine keeps its own copy. The caller passes a
    // literal, and the temporary string made from it is gone by the time a suspended routine
    // resumes.
    Routine Read(std::string path) { text = co_await loader->LoadTextAsync(path); }
};

TEST_F(ResourceLoaderTest, LoadsOnAWorkerAndCompletesOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::optional<Result<std::string>> text;
    std::thread::id completedOn;
    loader.LoadText("config/store", [&](Result<std::string> result) {
        completedOn = std::this_thread::get_id();
        text = std::move(result);
    });
    EXPECT_FALSE(text);  // never within the call
    // Runs the engine until the callback has filled the text; if the limit is reached first, the
    // test stops here before the empty optional is read.
    ASSERT_TRUE(test::RunPacedUntil(
        engine, [&] { return text.has_value(); }, 600));
    EXPECT_EQ(completedOn, mainThread);
    ASSERT_TRUE(text->ok()) << text->error();
    EXPECT_EQ(text->value(), "line one\nline two");
    EXPECT_EQ(loader.LoadTextSync("config/store").value(), text->value());
}

TEST_F(ResourceLoaderTest, RoutinesAwaitTheText) {
    auto& reader = engine.activeScene().CreateObject("reader").AddComponent<Reader>();
    // Must be set before the routine starts, because Read dereferences it.
    reader.loader = &loader;
    reader.StartRoutine(reader.Read("config/store"));
    ASSERT_TRUE(test::RunPacedUntil(
        engine, [&] { return reader.text.has_value(); }, 600));
    EXPECT_EQ(reader.text->value(), "line one\nline two");
}

TEST_F(ResourceLoaderTest, MissingOrUnreadableFilesNameTheFileAndTheReason) {
    struct Case {
        const char* path;
        const char* reason;
    };
    // The first path does not exist, while "config" is the folder made in SetUp: it exists but has
    // no text to read.
    for (const Case& c : {Case{"bundles/levels", "cannot open"}, Case{"config", "folder"}}) {
        SCOPED_TRACE(c.path);
        const auto text = loader.LoadTextSync(c.path);
        ASSERT_FALSE(text.ok());
        EXPECT_NE(text.error().find((m_dir / c.path).string()), std::string::npos) << text.error();
        EXPECT_NE(text.error().find(c.reason), std::string::npos) << text.error();
    }
    EXPECT_NE(loader.LoadTextSync("missing").error().find("No such file or directory"),
              std::string::npos);
}

TEST(ResourceLoaderDefaultTest, ResourcesLieBesideTheExecutable) {
    // On Linux this link points to the running executable, which gives the expected folder
    // independently of the loader.
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(ResourceLoader::DefaultDirectory(), exe.parent_path() / "resources");
    // A loader whose directory was not set uses the default.
    EXPECT_EQ(ResourceLoader().directory(), ResourceLoader::DefaultDirectory());
}

}  // namespace
}  // namespace bopli
