/*
 * Paints, encodes, encrypts and writes one portrait at a time. The first failure ends the run, and
 * the files written before it stay in the folder.
 */
#include "tools/pack/AvatarsCommand.h"

#include <filesystem>

#include "engine/assets/Png.h"
#include "game/core/GameUtils.h"
#include "game/ui/BallPortrait.h"
#include "tools/pack/Failure.h"
#include "tools/pack/FileIo.h"

namespace bopli::pack {

int AvatarsCommand(const std::string& folder, const PackSettings& settings) {
    std::error_code error;
    // With an error_code this does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error)
        return Fail("cannot create the folder " + folder + ": " + error.message());
    for (int skin = 1; skin <= BallPortrait::kSkinCount; ++skin) {
        const auto png = EncodePng(BallPortrait::Paint(skin));
        if (!png.ok())
            return Fail("portrait of skin " + std::to_string(skin) + ": " + png.error());
        const std::string path =
            (std::filesystem::path(folder) / ("avatar-" + std::to_string(skin) + ".png")).string();
        // WriteFile returns a reason only on failure, so a filled optional means the write failed.
        if (const auto failure =
                WriteFile(path, GameUtils::EncryptPayload(png.value(), settings.passPhrase)))
            return Fail(*failure);
    }
    return 0;
}

}  // namespace bopli::pack
