/*
 * Loads the ball's tuning and three skeletons as one unit, from either a content directory or the
 * game's resources. Both loaders pass a read function to FromTexts, which does all parsing and
 * returns the first failure, so a caller gets a complete set or an error. Shared holds the one
 * instance that the game can overwrite.
 */
#include "game/core/BallAssets.h"

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "game/core/GameResources.h"

namespace bopli {

namespace {
// Binary mode keeps the bytes as stored, without line-ending translation.
Result<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Result<std::string>::Failure(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads "ball.json", "anim/ball.json", "anim/effect-dead.json" and "anim/effect-jump.json";
// errors start with the path of the file at fault.
Result<BallAssets> FromTexts(const std::function<Result<std::string>(const std::string&)>& read) {
    BallAssets assets;
    const auto tuningText = read("ball.json");
    if (!tuningText.ok())
        return Result<BallAssets>::Failure(tuningText.error());
    auto tuning = BallTuning::Parse(tuningText.value());
    if (!tuning.ok())
        return Result<BallAssets>::Failure("ball.json: " + tuning.error());
    assets.tuning = tuning.value();
    // Each name gives both the file path and the name passed to the skeleton parser, and is paired
    // with the member that receives the result: "effect-dead" reads anim/effect-dead.json into
    // effectDead.
    for (auto [name, slot] :
         {std::pair{"ball", &assets.ball}, std::pair{"effect-dead", &assets.effectDead},
          std::pair{"effect-jump", &assets.effectJump}}) {
        const std::string path = std::string("anim/") + name + ".json";
        const auto text = read(path);
        if (!text.ok())
            return Result<BallAssets>::Failure(text.error());
        SkeletonDataResult loaded = SkeletonData::Parse(text.value(), name);
        if (!loaded)
            return Result<BallAssets>::Failure(path + ": " + loaded.error);
        *slot = std::move(loaded.data);
    }
    return assets;
}

}  // namespace

Result<BallAssets> BallAssets::Load(const std::filesystem::path& contentDirectory) {
    return FromTexts([&](const std::string& path) { return ReadText(contentDirectory / path); });
}

Result<BallAssets> BallAssets::LoadResources() {
    return FromTexts(ReadGameText);
}

// Returns a reference to a function-local static, so assigning through it changes what later
// callers see.
BallAssets& BallAssets::Shared() {
    static BallAssets shared;
    return shared;
}

}  // namespace bopli
