#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace bopli::pack {

// Whole files as bytes. Failures carry the path and the system's reason.
Result<std::string> ReadFile(const std::string& path);
// Returns the reason when the file could not be written completely.
std::optional<std::string> WriteFile(const std::string& path, std::string_view contents);

}  // namespace bopli::pack
