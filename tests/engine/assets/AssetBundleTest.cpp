/*
 * Checks the bundle format in both directions: a bundle built in memory must survive Serialize
 * followed by Parse, and text that is not a bundle must give a failed Result with an exact
 * message. Parse takes bytes, so the rejection table goes through a small helper that copies text
 * into a byte vector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"

namespace bopli {
namespace {

Result<AssetBundle> ParseText(const std::string& text) {
    return AssetBundle::Parse(std::vector<uint8_t>(text.begin(), text.end()));
}

TEST(AssetBundleTest, SerializedBundlesParseBackUnchanged) {
    AssetBundle bundle;
    bundle.AddScene("scenes/Main.scene");
    bundle.AddScene("scenes/Level.scene");
    // The newline needs escaping in JSON and \xc3\xa9 is one two-byte UTF-8 character; both must
    // come back byte for byte.
    bundle.AddAsset("level-1", "line one\nline two \xc3\xa9");
    bundle.AddAsset("", "");

    const auto parsed = AssetBundle::Parse(bundle.Serialize());

    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed.value().scenePaths(), bundle.scenePaths());
    EXPECT_EQ(parsed.value().assets(), bundle.assets());
    // A scene's name is its path without folder and extension, so "scenes/Main.scene" gives
    // "Main", in the order of adding.
    EXPECT_EQ(parsed.value().sceneNames(), (std::vector<std::string>{"Main", "Level"}));
}

// Fields of the wrong type are reported, never thrown.
TEST(AssetBundleTest, RejectsWhatIsNotABundle) {
    // The format is judged before the version: without "format" a valid version does not help, and
    // the version message appears only once the format matches. The text "1" does not count as the
    // number 1.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"version": 1})", "not an asset bundle"},
        {R"({"format": 1, "version": 1})", "not an asset bundle"},
        {R"({"format": null})", "not an asset bundle"},
        {R"({"format": "other", "version": 1})", "not an asset bundle"},
        {R"({"format": "bopli-bundle"})", "unsupported bundle version"},
        {R"({"format": "bopli-bundle", "version": "1"})", "unsupported bundle version"},
        {R"({"format": "bopli-bundle", "version": 1, "scenes": "a"})", "\"scenes\" is not a list"},
        {R"({"format": "bopli-bundle", "version": 1, "scenes": [2]})", "a scene path is not text"},
        {R"({"format": "bopli-bundle", "version": 1, "assets": []})",
         "\"assets\" is not an object"},
        {R"({"format": "bopli-bundle", "version": 1, "assets": {"a": 1}})",
         "asset 'a' is not text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseText(c.text);
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error(), c.error);
    }
}

}  // namespace
}  // namespace bopli
