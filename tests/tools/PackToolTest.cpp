#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/core/GameConstant.h"
#include "game/core/GameUtils.h"
#include "tests/support/TestData.h"

extern char** environ;

namespace bopli {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int exitCode = -1;
    std::string errors;  // stderr
};

class PackToolTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::path(testing::TempDir()) / (std::string("bopli-pack-") + info->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    void Write(const std::string& name, const std::string& contents) const {
        std::ofstream(Path(name), std::ios::binary) << contents;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream contents;
        contents << in.rdbuf();
        return contents.str();
    }

    // Runs bopli-pack with `args`, without any inherited BOPLI_PASS_PHRASE but with `env` added.
    ToolRun Run(std::vector<std::string> args, const std::vector<std::string>& env = {}) const {
        args.insert(args.begin(), BOPLI_BINARY_DIR "/bopli-pack");
        std::vector<std::string> environment = env;
        for (char** e = environ; *e != nullptr; ++e) {
            if (std::string_view(*e).rfind("BOPLI_PASS_PHRASE=", 0) != 0)
                environment.push_back(*e);
        }
        const std::string errorsPath = Path("stderr.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        ToolRun run;
        const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr,
                                        Pointers(args).data(), Pointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0) << "cannot run " << args[0];
        int status = 0;
        if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
            run.exitCode = WEXITSTATUS(status);
        }
        run.errors = Read("stderr.txt");
        return run;
    }

private:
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
    const auto decrypted = GameUtils::DecryptPayload(Read("resource.txt"), GameConstant::DECODE_STRING);
    ASSERT_TRUE(decrypted.ok()) << decrypted.error();
    EXPECT_EQ(AsString(decrypted.value()), payload);
}

TEST_F(PackToolTest, DecryptsAShippedResource) {
    const auto vector = test::LoadTestData("encrypted-resources.json")["vectors"].back();
    Write("resource.txt", vector["resource"].get<std::string>() + "\n");
    const ToolRun run = Run({"decrypt", Path("resource.txt"), Path("out.bin")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Read("out.bin"), AsString(test::FromHex(vector["payload_hex"].get<std::string>())));
}

TEST_F(PackToolTest, PassPhraseFromOptionOrEnvironment) {
    Write("payload.bin", "level data");
    const std::string custom = "another pass phrase";
    ASSERT_EQ(
        Run({"encrypt", Path("payload.bin"), Path("resource.txt")}, {"BOPLI_PASS_PHRASE=" + custom})
            .exitCode,
        0);
    EXPECT_EQ(Run({"decrypt", Path("resource.txt"), Path("default.bin")}).exitCode, 1);
    ASSERT_EQ(
        Run({"decrypt", "--pass-phrase", custom, Path("resource.txt"), Path("out.bin")}).exitCode,
        0);
    EXPECT_EQ(Read("out.bin"), "level data");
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
    Write("short.txt", "AAAA");

    struct Case {
        std::string name;
        std::vector<std::string> args;
        std::string reason;  // expected part of the line
    };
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
        ASSERT_FALSE(run.errors.empty());
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find(passPhrase), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find(GameConstant::DECODE_STRING), std::string::npos) << run.errors;
        EXPECT_FALSE(fs::exists(Path("out.bin")));
    }
}

}  // namespace
}  // namespace bopli
