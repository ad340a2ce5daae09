#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Result.h"

namespace bopli {

// The whole content of a file. Failures name the file and the reason: "cannot read F: it is a
// folder", "cannot open F: No such file or directory".
Result<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace bopli
