#pragma once

#include <httplib.h>

namespace bopli::test {

// The query every request of the game's package carries.
inline constexpr const char* kQuery = "?package_name=com.bopli.game";

// A plain-HTTP client of a loopback server with generous time limits.
httplib::Client PatientClient(int port);

}  // namespace bopli::test
