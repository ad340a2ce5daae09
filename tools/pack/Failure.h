#pragma once

#include <string>

#include "engine/core/Log.h"

namespace bopli::pack {

// Reports why a command failed, as one line on stderr, and gives its exit code.
inline int Fail(const std::string& reason) {
    Log::Error("{}", reason);
    return 1;
}

}  // namespace bopli::pack
