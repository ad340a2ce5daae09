/*
 * Checks the Platform system's settings, how it picks the device language and which URLs it agrees
 * to open. Settings belong to an engine, so the tests that need them build their own and start
 * from the defaults. The environment variables and the log sink are shared by the whole process,
 * so they have to be put back: LocaleEnvironment does it in its destructor, the URL test with a
 * last SetSink.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace bopli {
namespace {

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment {
public:
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied because a later setenv may invalidate the pointer from getenv.
            // An empty optional records that the variable was unset, which is not the same as set
            // to an empty string.
            m_saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~LocaleEnvironment() {
        // m_saved was filled in the order of kNames, so the same index pairs each name with its
        // old value.
        for (std::size_t i = 0; i < std::size(kNames); ++i)
            Set(kNames[i], m_saved[i] ? m_saved[i]->c_str() : nullptr);
    }
    // A null value removes the variable, while "" leaves it set but empty. The language test needs
    // both.
    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> m_saved;
};

TEST(PlatformTest, DefaultsAndSimulatedPlatform) {
    Engine engine;
    Platform& platform = engine.System<Platform>();
    EXPECT_EQ(platform.platform(), PlatformId::Desktop);
    EXPECT_EQ(platform.applicationIdentifier(), "com.bopli.game");
    EXPECT_EQ(platform.targetFrameRate(), 60);
    EXPECT_FALSE(platform.keepScreenOn());

    platform.SetPlatform(PlatformId::Android);
    platform.SetApplicationIdentifier("com.example.other");
    platform.SetTargetFrameRate(30);
    platform.SetKeepScreenOn(true);
    EXPECT_EQ(platform.platform(), PlatformId::Android);
    EXPECT_EQ(platform.applicationIdentifier(), "com.example.other");
    EXPECT_EQ(platform.targetFrameRate(), 30);
    EXPECT_TRUE(platform.keepScreenOn());

    // The first engine is still alive and set to Android here, so the setting cannot be held in
    // common between engines.
    Engine next;  // a new engine starts from the defaults
    EXPECT_EQ(next.System<Platform>().platform(), PlatformId::Desktop);
}

TEST(PlatformTest, LanguageFromLocaleNames) {
    // The language is the part before the first separator, in lower case and of two or three
    // letters here: "FR_fr.utf8" gives "fr". "C", "POSIX", an empty name and one with a digit,
    // such as "e1_XX", fall back to "en".
    const std::pair<const char*, const char*> cases[] = {
        {"vi_VN.UTF-8", "vi"}, {"en_US", "en"},   {"pt-BR", "pt"}, {"de_DE@euro", "de"},
        {"FR_fr.utf8", "fr"},  {"fil_PH", "fil"}, {"ja", "ja"},    {"C", "en"},
        {"C.UTF-8", "en"},     {"POSIX", "en"},   {"", "en"},      {"e1_XX", "en"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Platform::LanguageFromLocale(locale), language) << locale;
}

TEST(PlatformTest, DeviceLanguageFollowsTheLocaleEnvironmentUnlessSet) {
    // Must come before the first Set, since it saves the values as it finds them.
    LocaleEnvironment environment;
    Engine engine;
    Platform& platform = engine.System<Platform>();
    LocaleEnvironment::Set("LC_ALL", nullptr);
    LocaleEnvironment::Set("LC_MESSAGES", nullptr);
    LocaleEnvironment::Set("LANG", "vi_VN.UTF-8");
    EXPECT_EQ(platform.deviceLanguage(), "vi");
    LocaleEnvironment::Set("LC_MESSAGES", "");  // empty counts as unset
    LocaleEnvironment::Set("LC_ALL", "th_TH.UTF-8");
    // LC_ALL wins over LANG, which still says Vietnamese. The same Platform answered "vi" a moment
    // ago, so the environment is read again and not remembered.
    EXPECT_EQ(platform.deviceLanguage(), "th");
    LocaleEnvironment::Set("LC_ALL", nullptr);
    LocaleEnvironment::Set("LANG", nullptr);
    // LC_MESSAGES is still set to "" at this point. Being empty it names no language, and nothing
    // else is set, so the answer is the default.
    EXPECT_EQ(platform.deviceLanguage(), "en");

    platform.SetDeviceLanguage("ko");
    EXPECT_EQ(platform.deviceLanguage(), "ko");
    // An empty string takes the override away, and the answer comes from the environment again.
    platform.SetDeviceLanguage("");
    EXPECT_EQ(platform.deviceLanguage(), "en");
}

TEST(PlatformTest, OpensOnlyWebUrls) {
    std::vector<std::string> warnings;
    // Lines of any level are collected, so an accepted URL must log nothing at all.
    Log::SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    Engine engine;
    Platform& platform = engine.System<Platform>();
    std::vector<std::string> opened;
    platform.SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const std::pair<const char*, bool> cases[] = {
        {"https://play.example.com/store/apps?id=com.bopli.game", true},
        {"http://example.com", true},
        {"HTTPS://example.com/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"market://details?id=x", false},
        {"https:example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"example.com", false},
        {"", false},
    };
    for (const auto& [url, accepted] : cases) {
        opened.clear();
        warnings.clear();
        // A refused URL must return false, never reach the opener and log exactly one line.
        EXPECT_EQ(platform.OpenURL(url), accepted) << url;
        EXPECT_EQ(opened.size(), accepted ? 1u : 0u) << url;
        EXPECT_EQ(warnings.size(), accepted ? 0u : 1u) << url;
    }
    // A well-formed URL still gives false when the opener itself reports failure.
    platform.SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(platform.OpenURL("https://example.com"));
    Log::SetSink({});
}

}  // namespace
}  // namespace bopli
