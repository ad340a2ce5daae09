#include "game/services/AdsManager.h"

#include "engine/core/Log.h"
#include "game/home/MainController.h"

namespace bopli {

void AdsManager::ShowVideoReward(const std::string&, const AdsData&, const GameCallback&) {
    Log::Info("=========ADS:: no rewarded video available");
    MainController::ShowNoVideoReward();
}

}  // namespace bopli
