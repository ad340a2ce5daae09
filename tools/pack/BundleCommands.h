#pragma once

#include <string>
#include <vector>

#include "tools/pack/CryptCommands.h"
#include "tools/pack/PackSettings.h"

namespace bopli::pack {

struct BundleOptions {
    std::vector<std::string> scenes;  // scene paths, e.g. "scenes/Main.scene"
    std::vector<std::string> assets;  // "NAME=FILE"
    std::string output;
};

// Each returns the exit code: 0, or 1 after one line on stderr naming the file and the reason.
// Files ending in .json or .tmj must hold valid JSON. The output is an encrypted resource text.

// One bundle of the given scene paths and named text assets.
int BundleCommand(const BundleOptions& options, const PackSettings& settings);
// Every `*.tmj` map of the folder `files.input` as the asset "level-" + its file stem.
int LevelsCommand(const FilePair& files, const PackSettings& settings);

}  // namespace bopli::pack
