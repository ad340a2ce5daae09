/*
 * Picks the provider by name, trying "desktop" first and then the names that ParseMode accepts.
 */
#include "game/services/AdProviders.h"

#include "engine/core/Log.h"
#include "game/services/DesktopAdProvider.h"
#include "game/services/ScriptedAdProvider.h"

namespace bopli {

std::unique_ptr<AdProvider> MakeAdProvider(const std::string& name) {
    if (name == "desktop")
        return std::make_unique<DesktopAdProvider>();
    if (const auto mode = ScriptedAdProvider::ParseMode(name))
        return std::make_unique<ScriptedAdProvider>(*mode);
    // "off" and unknown names share the None provider, so callers get an object in every case.
    if (name != "off")
        Log::Error("=========ADS:: unknown advert provider '{}': adverts are off", name);
    return std::make_unique<ScriptedAdProvider>(ScriptedAdProvider::Mode::None);
}

}  // namespace bopli
