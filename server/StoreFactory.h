#pragma once

#include <memory>

#include "server/LeaderboardStore.h"
#include "server/ServerSettings.h"

namespace bopli::server {

// The store the settings choose; throws StoreError when it cannot be opened.
std::unique_ptr<LeaderboardStore> OpenStore(const ServerSettings& settings);

// Where a store lives, for the start-up line (never with a password).
std::string DescribeStore(const ServerSettings& settings);

}  // namespace bopli::server
