#pragma once

#include <string>

#include "game/services/AdsManager.h"

namespace bopli {

// The placement table: the reward each placement grants after a rewarded close, through the
// hubs. A placement not in the table grants nothing; data of the wrong kind grants nothing and
// is logged. Returns whether the placement is known.
bool GrantAdsReward(const std::string& placement, const AdsData& data);

}  // namespace bopli
