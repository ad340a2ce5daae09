/*
 * Builds asset bundles in memory and writes them as encrypted resources, either from scenes and
 * assets named one by one or from a folder of maps. Both commands read their content through the
 * same JSON check and finish in the same writing step. The output file is opened only after every
 * input has been accepted, so a bad input leaves an earlier bundle untouched.
 */
#include "tools/pack/BundleCommands.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/AssetBundle.h"
#include "game/core/GameUtils.h"
#include "tools/pack/Failure.h"
#include "tools/pack/FileIo.h"

namespace bopli::pack {

namespace {

namespace fs = std::filesystem;

// The comparison is case-sensitive: a file ending in .JSON is packed without the check.
bool IsJsonFile(const fs::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".json" || extension == ".tmj";
}

// The text of a content file, checked to be JSON when its name says so.
Result<std::string> ReadContent(const std::string& path) {
    auto text = ReadFile(path);
    if (!text.ok() || !IsJsonFile(path))
        return text;
    try {
        // Only the parse error matters. The parsed value is dropped and the original text is
        // packed, so its formatting and key order are kept.
        [[maybe_unused]] const auto json = nlohmann::json::parse(text.value());
    } catch (const nlohmann::json::parse_error& e) {
        return Result<std::string>::Failure(path + ": not valid JSON: " + e.what());
    }
    return text;
}

int WriteBundle(const AssetBundle& bundle, const std::string& output,
                const PackSettings& settings) {
    const std::string resource = GameUtils::EncryptPayload(bundle.Serialize(), settings.passPhrase);
    const auto error = WriteFile(output, resource);
    return error ? Fail(*error) : 0;
}

}  // namespace

int BundleCommand(const BundleOptions& options, const PackSettings& settings) {
    if (options.scenes.empty() && options.assets.empty())
        return Fail("nothing to pack: give --scene or --asset");
    AssetBundle bundle;
    for (const std::string& scene : options.scenes)
        bundle.AddScene(scene);
    std::set<std::string> names;
    for (const std::string& asset : options.assets) {
        const std::size_t split = asset.find('=');
        // Splits at the first equals sign and refuses an empty name or file: "=f", "n" and "n="
        // all fail, while "a=b=c" names the asset a and reads the file b=c.
        if (split == 0 || split == std::string::npos || split + 1 == asset.size())
            return Fail("asset '" + asset + "' is not NAME=FILE");
        const std::string name = asset.substr(0, split);
        // insert() reports false for a name already seen, which stops the command before the
        // second file is read.
        if (!names.insert(name).second)
            return Fail("asset '" + name + "' is given twice");
        auto text = ReadContent(asset.substr(split + 1));
        if (!text.ok())
            return Fail(text.error());
        bundle.AddAsset(name, std::move(text).value());
    }
    return WriteBundle(bundle, options.output, settings);
}

int LevelsCommand(const FilePair& files, const PackSettings& settings) {
    std::error_code error;
    std::vector<fs::path> maps;
    // Opening and advancing both report through `error` instead of throwing. The loop also ends on
    // an error, so `error` must be checked before the list is used, or a partly read folder would
    // pass as complete.
    for (fs::directory_iterator it(files.input, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() == ".tmj")
            maps.push_back(it->path());
    }
    if (error)
        return Fail("cannot read the folder " + files.input + ": " + error.message());
    if (maps.empty())
        return Fail("no levels (*.tmj) in " + files.input);
    // Directory order is unspecified, so sorting gives the same asset order on each run. It
    // compares text: 10.tmj comes before 2.tmj.
    std::sort(maps.begin(), maps.end());

    AssetBundle bundle;
    for (const fs::path& map : maps) {
        auto text = ReadContent(map.string());
        if (!text.ok())
            return Fail(text.error());
        bundle.AddAsset("level-" + map.stem().string(), std::move(text).value());
    }
    return WriteBundle(bundle, files.output, settings);
}

}  // namespace bopli::pack
