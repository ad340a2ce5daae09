#pragma once

#include <string>

#include "engine/core/Result.h"

namespace bopli {

// The text of an encrypted content resource (skeleton data, tuning), decrypted with the
// settings' pass phrase. Errors start with the resource's path: "anim/ball.json: ...".
Result<std::string> ReadGameText(const std::string& path);

}  // namespace bopli
