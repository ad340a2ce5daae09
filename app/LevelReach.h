#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/core/Settings.h"

namespace bopli {

// The part of `bopli --check-level` that plays: for each level file with a timeline beside it
// (NAME.script) and the same level in the game's resources, plays the timeline headless and
// prints "warning: ..." lines for each star that the traced path does not collect and each
// pickup (coin, key, trapped ball, advert reward) beyond a jump from every point of it.
// Warnings only: nothing here fails the check.
void WarnOffThePath(const Settings& settings, const std::vector<std::string>& files,
                    std::ostream& out);

}  // namespace bopli
