/*
 * Turns an encrypted resource into a string in one blocking call, returning at the first step that
 * fails.
 */
#include "game/core/GameResources.h"

#include "engine/assets/ResourceLoader.h"
#include "engine/core/Engine.h"
#include "game/core/GameUtils.h"
#include "game/core/Settings.h"

namespace bopli {

Result<std::string> ReadGameText(const std::string& path) {
    using R = Result<std::string>;
    // Checked first because the load below goes through Engine::Current().
    if (!Engine::HasCurrent())
        return R::Failure(path + ": no engine to read it");
    const R text = Engine::Current().System<ResourceLoader>().LoadTextSync(path);
    if (!text.ok())
        return R::Failure(path + ": " + text.error());
    const auto payload = GameUtils::DecryptPayload(text.value(), Settings::Current().passPhrase);
    if (!payload.ok())
        return R::Failure(path + ": " + payload.error());
    // Copied by length, so zero bytes in the payload survive.
    return std::string(payload.value().begin(), payload.value().end());
}

}  // namespace bopli
