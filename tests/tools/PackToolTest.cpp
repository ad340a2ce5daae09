/*
 * Tests the bopli-pack command line by running the built program as a child process and checking
 * its exit code, its stderr and the files it leaves. A test writes its inputs into its own
 * temporary folder, passes their full paths to Run() and reads the results back from there. Packed
 * output is also decoded in-process with GameUtils, AssetBundle and DecodePng, so the tool has to
 * agree with the game's own readers. The two failure tests walk a table of cases and apply the
 * same checks to each.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Png.h"
#include "game/core/GameConstant.h"
#include "game/core/GameUtils.h"
#include "game/ui/BallPortrait.h"
#include "tests/support/TestData.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace bopli {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    // Stays -1 when the tool could not be started or was killed by a signal, a value no real exit
    // status (0 to 255) can have.
    int exitCode = -1;
    std::string errors;  // stderr
};

class PackToolTest : public testing::Test {
protected:
    // The folder is new for each test, so names such as out.bin can be reused without one test
    // seeing another's files.
    void SetUp() override { m_dir = test::FreshTempFolder("pack"); }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    void Write(const std::string& name, const std::string& contents) const {
        // The temporary stream closes at the end of the statement, so the contents are on disk
        // before the tool is run.
        std::ofstream(Path(name), std::ios::binary) << contents;
    }
    std::string Read(const std::string& name) const {
        // A missing file reads as an empty string, which is why tests check the exit code before
        // they compare contents.
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream contents;
        contents << in.rdbuf();
        return contents.str();
    }

    // Runs bopli-pack with `args`, without any inherited BOPLI_PASS_PHRASE but with `env` added.
    ToolRun Run(std::vector<std::string> args, const std::vector<std::string>& env = {}) const {
        // The program's path becomes argv[0] and is also what posix_spawn starts.
        args.insert(args.begin(), BOPLI_BINARY_DIR "/bopli-pack");
        std::vector<std::string> environment = env;
        // Only inherited entries are filtered, so a pass phrase given in `env` still reaches the
        // tool. One set in the developer's shell would replace the build default and make the
        // results depend on the machine. The "=" in the prefix keeps variables whose names merely
        // begin the same way.
        for (char** e = environ; *e != nullptr; ++e) {
            if (std::string_view(*e).rfind("BOPLI_PASS_PHRASE=", 0) != 0)
                environment.push_back(*e);
        }
        const std::string errorsPath = Path("stderr.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // O_TRUNC matters because a test may call Run() several times on the same file: each
        // result must hold only its own messages.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        ToolRun run;
        // The pointer arrays are temporaries that live until the end of this full expression, long
        // enough for the call, while the strings they point into are locals of this method.
        // posix_spawn returns its error number instead of setting errno.
        const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr,
                                        Pointers(args).data(), Pointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        // ASSERT_EQ is not possible here, because it returns void from the enclosing function and
        // this one returns a ToolRun.
        EXPECT_EQ(spawned, 0) << "cannot run " << args[0];
        int status = 0;
        // The wait must come before stderr.txt is read, or the text could be incomplete. It also
        // reaps the child.
        if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
            run.exitCode = WEXITSTATUS(status);
        }
        run.errors = Read("stderr.txt");
        return run;
    }

private:
    // Builds the null-terminated array that argv and envp need. The pointers lead into the
    // strings' own buffers, so they hold only while the vector and its strings are left unchanged.
    static std::vector<char*> Pointers(std::vector<std::string>& strings) {
        std::vector<char*> pointers;
        for (std::string& s : strings)
            pointers.push_back(s.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    fs::path m_dir;
};

std::string AsString(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(PackToolTest, EncryptThenDecryptGivesThePayloadBack) {
    const std::string payload = AsString(test::PatternBytes(5000));
    Write("payload.bin", payload);
    ASSERT_EQ(Run({"encrypt", Path("payload.bin"), Path("resource.txt")}).exitCode, 0);
    const ToolRun decrypt = Run({"decrypt", Path("resource.txt"), Path("out.bin")});
    ASSERT_EQ(decrypt.exitCode, 0) << decrypt.errors;
    EXPECT_EQ(Read("out.bin"), payload);

    // The resource is made with the build default, as the game reads it.
    const auto decrypted =
        GameUtils::DecryptPayload(Read("resource.txt"), GameConstant::DECODE_STRING);
    ASSERT_TRUE(decrypted.ok()) << decrypted.error();
    EXPECT_EQ(AsString(decrypted.value()), payload);
}

TEST_F(PackToolTest, DecryptsAShippedResource) {
    const auto vector = test::LoadTestData("encrypted-resources.json")["vectors"].back();
    // The added newline checks that a resource file may end in a line break.
    Write("resource.txt", vector["resource"].get<std::string>() + "\n");
    const ToolRun run = Run({"decrypt", Path("resource.txt"), Path("out.bin")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Read("out.bin"), AsString(test::FromHex(vector["payload_hex"].get<std::string>())));
}

TEST_F(PackToolTest, PassPhraseFromOptionOrEnvironment) {
    Write("payload.bin", "level data");
    const std::string custom = "another pass phrase";
    // The pass phrase goes in through the environment here and through the option below, so a
    // successful decrypt shows that both routes lead to the same key.
    ASSERT_EQ(
        Run({"encrypt", Path("payload.bin"), Path("resource.txt")}, {"BOPLI_PASS_PHRASE=" + custom})
            .exitCode,
        0);
    // With neither given, the tool falls back to the build default, which does not fit this
    // resource.
    EXPECT_EQ(Run({"decrypt", Path("resource.txt"), Path("default.bin")}).exitCode, 1);
    ASSERT_EQ(
        Run({"decrypt", "--pass-phrase", custom, Path("resource.txt"), Path("out.bin")}).exitCode,
        0);
    EXPECT_EQ(Read("out.bin"), "level data");
    // The option is accepted before the command as well as after it.
    ASSERT_EQ(
        Run({"--pass-phrase", custom, "decrypt", Path("resource.txt"), Path("out2.bin")}).exitCode,
        0);
}

// Every failure: exit 1, one line on stderr without the pass phrase, no output file.
TEST_F(PackToolTest, BadInputFailsWithOneLine) {
    const std::string passPhrase = "the secret";
    Write("payload.bin", "payload");
    ASSERT_EQ(Run({"encrypt", "--pass-phrase", passPhrase, Path("payload.bin"), Path("good.txt")})
                  .exitCode,
              0);
    Write("garbage.txt", "<level id=\"1\"/>");
    // Valid Base64, so it gets past decoding: four characters of 6 bits make 3 bytes, which then
    // fail the length check.
    Write("short.txt", "AAAA");

    struct Case {
        std::string name;
        std::vector<std::string> args;
        std::string reason;  // expected part of the line
    };
    // The wrong pass phrase is the right one plus "!", so a message that quoted it would still
    // contain `passPhrase` and be caught by the search below.
    const std::vector<Case> cases = {
        {"not Base64", {"decrypt", Path("garbage.txt"), Path("out.bin")}, "invalid Base64"},
        {"too short", {"decrypt", Path("short.txt"), Path("out.bin")}, "too short"},
        {"missing input", {"decrypt", Path("missing.txt"), Path("out.bin")}, "cannot open"},
        {"wrong pass phrase",
         {"decrypt", "--pass-phrase", passPhrase + "!", Path("good.txt"), Path("out.bin")},
         "cannot decrypt"},
        {"missing payload", {"encrypt", Path("missing.bin"), Path("out.bin")}, "cannot open"},
        {"unwritable output",
         {"encrypt", Path("payload.bin"), Path("no-such-dir/out.txt")},
         "cannot create"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 1);
        // Needed before the newline check: for an empty string, find() gives npos and size() - 1
        // wraps round to the same value, so the two would compare equal.
        ASSERT_FALSE(run.errors.empty());
        // The first newline must also be the last character, which means exactly one complete
        // line. For "abc\n" both sides are 3.
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find(passPhrase), std::string::npos) << run.errors;
        // Cases without --pass-phrase work with the build default, so that must not show up in a
        // message either.
        EXPECT_EQ(run.errors.find(GameConstant::DECODE_STRING), std::string::npos) << run.errors;
        // The cases share one folder, so an out.bin left behind by one would fail the later ones
        // too; the first case reported is the one to look at.
        EXPECT_FALSE(fs::exists(Path("out.bin")));
    }
}

// Decrypts with the build default and parses the result. A failure is recorded and an empty bundle
// returned, so value() is not called on a failed result; the callers' ASSERT on the number of
// assets then ends the test before an asset is dereferenced.
AssetBundle DecryptBundle(const std::string& resource) {
    const auto payload = GameUtils::DecryptPayload(resource, GameConstant::DECODE_STRING);
    EXPECT_TRUE(payload.ok()) << payload.error();
    auto bundle = AssetBundle::Parse(payload.ok() ? payload.value() : std::vector<uint8_t>{});
    EXPECT_TRUE(bundle.ok()) << bundle.error();
    return bundle.ok() ? std::move(bundle).value() : AssetBundle{};
}

TEST_F(PackToolTest, BundlePacksScenesAndNamedAssets) {
    Write("main.json", R"({"texts": {"play": "Play"}})");
    Write("notes.txt", "not JSON, and need not be");
    // Each --asset is NAME=FILE, and NAME is the key under which the bundle returns the file's
    // contents. The last argument is the output.
    const ToolRun run =
        Run({"bundle", "--scene", "scenes/Main.scene", "--asset", "scene-data=" + Path("main.json"),
             "--asset", "notes=" + Path("notes.txt"), Path("scene-main")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const AssetBundle bundle = DecryptBundle(Read("scene-main"));
    EXPECT_EQ(bundle.scenePaths(), std::vector<std::string>{"scenes/Main.scene"});
    ASSERT_EQ(bundle.assets().size(), 2u);
    EXPECT_EQ(*bundle.GetAsset("scene-data"), Read("main.json"));
    EXPECT_EQ(*bundle.GetAsset("notes"), "not JSON, and need not be");
}

TEST_F(PackToolTest, LevelsPacksEveryMapOfTheFolder) {
    fs::create_directories(Path("levels"));
    Write("levels/first.tmj", R"({"type": "map", "layers": []})");
    // A map without "layers" must be packed too.
    Write("levels/boss-1.tmj", R"({"type": "map"})");
    Write("levels/readme.md", "ignored");
    const ToolRun run = Run({"levels", Path("levels"), Path("levels.bundle")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const AssetBundle bundle = DecryptBundle(Read("levels.bundle"));
    EXPECT_TRUE(bundle.scenePaths().empty());
    // Three files were written, but readme.md is not a .tmj and must be left out. An asset's name
    // is "level-" plus the file name without its extension, so boss-1.tmj becomes level-boss-1.
    ASSERT_EQ(bundle.assets().size(), 2u);
    EXPECT_EQ(*bundle.GetAsset("level-first"), Read("levels/first.tmj"));
    EXPECT_EQ(*bundle.GetAsset("level-boss-1"), Read("levels/boss-1.tmj"));
}

TEST_F(PackToolTest, AvatarsWritesEveryEncryptedPortrait) {
    // Neither out nor out/avatars exists yet, so the tool has to create both levels.
    const ToolRun run = Run({"avatars", Path("out/avatars")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Path("out/avatars")))
        ++files;
    EXPECT_EQ(files, BallPortrait::kSkinCount);
    // The count covers the whole set; only these two skins are decrypted and decoded. The
    // comparison is on pixels, not on PNG bytes, so a change in compression alone would not fail
    // it.
    for (int skin : {1, 110}) {
        SCOPED_TRACE(skin);
        const auto png =
            GameUtils::DecryptPayload(Read("out/avatars/avatar-" + std::to_string(skin) + ".png"),
                                      GameConstant::DECODE_STRING);
        ASSERT_TRUE(png.ok()) << png.error();
        const auto image = DecodePng(png.value());
        ASSERT_TRUE(image.ok()) << image.error();
        EXPECT_EQ(image.value().rgba, BallPortrait::Paint(skin).rgba);
    }
}

// Unreadable or broken content: exit 1, one line naming the file and the reason, no output.
TEST_F(PackToolTest, BadContentFailsWithOneLine) {
    Write("good.json", "{}");
    // Cut off in the middle of an object, so the file opens and reads normally but does not parse.
    Write("broken.json", R"({"texts": )");
    fs::create_directories(Path("levels"));
    Write("levels/broken.tmj", "{\"type\": \"map\",");
    fs::create_directories(Path("empty"));
    // An ordinary file used below where a folder is expected. Reading it as a folder or creating
    // one beneath it fails even for root, which a test based on permissions could not rely on.
    Write("a-file", "");

    struct Case {
        std::string name;
        std::vector<std::string> args;
        // Several parts, because a message about a file has to name its path as well as the
        // reason.
        std::vector<std::string> parts;  // expected in the line
    };
    // Each case breaks one thing and keeps the rest valid, so the expected reason can come only
    // from that fault. The repeated asset, for example, uses a good file both times, and only the
    // name 'a' clashes.
    const std::vector<Case> cases = {
        {"missing asset",
         {"bundle", "--asset", "data=" + Path("missing.json"), Path("out.bin")},
         {Path("missing.json"), "cannot open"}},
        {"asset not JSON",
         {"bundle", "--asset", "data=" + Path("broken.json"), Path("out.bin")},
         {Path("broken.json"), "not valid JSON"}},
        {"asset without a name",
         {"bundle", "--asset", Path("good.json"), Path("out.bin")},
         {"is not NAME=FILE"}},
        {"asset given twice",
         {"bundle", "--asset", "a=" + Path("good.json"), "--asset", "a=" + Path("good.json"),
          Path("out.bin")},
         {"'a' is given twice"}},
        {"nothing to pack", {"bundle", Path("out.bin")}, {"nothing to pack"}},
        {"unwritable bundle",
         {"bundle", "--scene", "scenes/Main.scene", Path("no-such-dir/out.bin")},
         {"cannot create"}},
        {"missing level folder",
         {"levels", Path("no-levels"), Path("out.bin")},
         {Path("no-levels"), "cannot read the folder"}},
        {"level folder is a file",
         {"levels", Path("a-file"), Path("out.bin")},
         {Path("a-file"), "cannot read the folder"}},
        {"no levels", {"levels", Path("empty"), Path("out.bin")}, {"no levels (*.tmj)"}},
        {"broken level",
         {"levels", Path("levels"), Path("out.bin")},
         {Path("levels/broken.tmj"), "not valid JSON"}},
        {"avatars under a file",
         {"avatars", Path("a-file") + "/avatars"},
         {Path("a-file"), "cannot create the folder"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 1);
        ASSERT_FALSE(run.errors.empty());
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
        for (const std::string& part : c.parts)
            EXPECT_NE(run.errors.find(part), std::string::npos) << run.errors;
        EXPECT_FALSE(fs::exists(Path("out.bin")));
    }
}

}  // namespace
}  // namespace bopli
