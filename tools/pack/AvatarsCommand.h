#pragma once

#include <string>

#include "tools/pack/PackSettings.h"

namespace bopli::pack {

// Paints the portrait of every skin 1..110 and writes each PNG as the encrypted resource
// `folder`/avatar-N.png, creating the folder. Returns 0, or 1 after one line on stderr.
int AvatarsCommand(const std::string& folder, const PackSettings& settings);

}  // namespace bopli::pack
