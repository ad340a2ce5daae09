/*
 * Loads the ball's tuning and its three skeletons from the content directory and holds the shared
 * copy that the ball is built from. Load returns its result and leaves Shared() untouched, so the
 * caller has to store it there before a ball is built.
 */
#include "game/gameplay/BallAssets.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace bopli {

namespace {
// Binary mode keeps the bytes as they are on disk. An empty file that opens gives empty text,
// which is left to the parser to judge.
Result<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Result<std::string>::Failure(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

Result<BallAssets> BallAssets::Load(const std::filesystem::path& contentDirectory) {
    BallAssets assets;
    const auto tuningText = ReadText(contentDirectory / "ball.json");
    if (!tuningText.ok())
        return Result<BallAssets>::Failure(tuningText.error());
    auto tuning = BallTuning::Parse(tuningText.value());
    if (!tuning.ok())
        return Result<BallAssets>::Failure(tuning.error());
    assets.tuning = tuning.value();
    const std::filesystem::path anim = contentDirectory / "anim";
    // Each file is paired with the member it fills. The first failure ends the load, and the
    // partly filled local object is never returned. This ball.json is the skeleton under "anim",
    // not the tuning file read above.
    for (auto [file, slot] :
         {std::pair{"ball.json", &assets.ball}, std::pair{"effect-dead.json", &assets.effectDead},
          std::pair{"effect-jump.json", &assets.effectJump}}) {
        SkeletonDataResult loaded = SkeletonData::Load((anim / file).string());
        if (!loaded)
            return Result<BallAssets>::Failure(loaded.error);
        *slot = std::move(loaded.data);
    }
    return assets;
}

BallAssets& BallAssets::Shared() {
    static BallAssets shared;
    return shared;
}

}  // namespace bopli
