#pragma once

#include <nlohmann/json.hpp>

#include "server/LeaderboardTypes.h"

namespace bopli::server {

// A `RankInfo` record: name, avatar (as text), rank, criteria.
nlohmann::json RowJson(const RankRow& row);

}  // namespace bopli::server
