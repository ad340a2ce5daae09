#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace bopli {

// The follow-up action of adverts and popups.
using GameCallback = std::function<void()>;

// Reward data a caller hands to an advert request: nothing, an amount or skin number, or
// named amounts.
using AdsData = std::variant<std::monostate, int, std::map<std::string, int>>;

// The one way to ask for a rewarded video. The placement selects the reward granted when the
// video was watched to its reward, after which doAction runs.
class AdsManager {
public:
    // No advert service is connected yet, so no video is ever available: the player is told
    // (MainController::ShowNoVideoReward) and neither the reward nor doAction runs.
    static void ShowVideoReward(const std::string& placement, const AdsData& data,
                                const GameCallback& doAction);
};

}  // namespace bopli
