#pragma once

#include <memory>
#include <string>

#include "game/services/AdProvider.h"

namespace bopli {

// The advert service a setting names: "desktop" (the game's own advert card), "available",
// "none" or "close-early" (scripted), or "off" (no adverts). An unknown name is logged and
// shows no adverts.
std::unique_ptr<AdProvider> MakeAdProvider(const std::string& name);

}  // namespace bopli
