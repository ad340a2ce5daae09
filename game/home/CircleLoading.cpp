/*
 * Turns the loading event into a visible fader and a timed hide that also resets the adverts.
 */
#include "game/home/CircleLoading.h"

#include "engine/core/GameObject.h"
#include "game/core/MainController.h"
#include "game/services/AdsManager.h"

namespace bopli {

void CircleLoading::Awake() {
    Listen(MainController::activeLoadingEvent, this, &CircleLoading::OnActive);
}

void CircleLoading::OnActive(bool active) {
    m_fader->SetActive(active);
    // Stopping first keeps an older timer from hiding a newer request early.
    StopAllRoutines();
    if (active)
        StartRoutine(WaitStop());
}

Routine CircleLoading::WaitStop() {
    co_await WaitForSeconds{kHideAfterSeconds};
    m_fader->SetActive(false);
    AdsManager::Reset();
}

}  // namespace bopli
