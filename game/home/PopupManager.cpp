/*
 * Turns open and close requests, both heard as MainController events, into popups shown one after
 * another. m_prev holds the popups on screen, m_closing those of them whose close tween still
 * runs, and m_queue the requests that wait. The callback handed to Popup::Close drives the queue:
 * it takes the closed popup out of both lists, then opens the next request or brings the main UI
 * back. Separately, a small counter with a timeout recognises the hidden tap sequence.
 */
#include "game/home/PopupManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/net/Network.h"
#include "engine/ui/FocusNavigator.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/ui/Popup.h"

namespace bopli {

namespace {

Popup* PopupComponent(GameObject* object) {
    return object ? object->GetComponent<Popup>() : nullptr;
}

// A closing popup lets go of the keys at once, so that a press meant for what lies below is not
// taken by a popup on its way out.
void TakeKeys(GameObject& popup, bool take) {
    if (auto* navigator = popup.GetComponent<ui::FocusNavigator>())
        navigator->SetEnabled(take);
}

}  // namespace

void PopupManager::Awake() {
    Listen(MainController::openPopupEvent, this, &PopupManager::OnOpenPopup);
    Listen(MainController::closePopupEvent, this, &PopupManager::OnClosePopup);
    Listen(MainController::showDailyRewardEvent, this, &PopupManager::OnShowDailyReward);
}

void PopupManager::Update() {
    if (m_noInternet && MainModel::IsShowNoInternetMain())
        m_noInternet->SetActive(!Network::IsReachable());
}

GameObject* PopupManager::PopupOf(PopupType type) const {
    switch (type) {
        case PopupType::Store:
            return m_store;
        case PopupType::DailyReward:
            return m_dailyReward;
        case PopupType::LuckySpin:
            return m_luckySpin;
        case PopupType::RateUs:
            return m_rateUs;
        case PopupType::UnlockSkin:
            return m_unlockSkin;
        case PopupType::Treasure:
            return m_treasure;
        case PopupType::Shop:
            return m_shop;
        case PopupType::LeaderBoard:
            return m_leaderBoard;
    }
    return nullptr;
}

void PopupManager::OnOpenPopup(PopupType type, std::optional<std::string> data) {
    // A popup still playing its close tween stays in m_prev, so a request made during the tween
    // waits as well.
    if (m_prev.empty()) {
        OpenPopup(type, data);
    } else {
        m_queue.push_back({type, std::move(data)});
    }
}

void PopupManager::OpenPopup(PopupType type, const std::optional<std::string>& data) {
    GameObject* object = PopupOf(type);
    // Only the store takes the request's data, and it gets it before its object is activated.
    // Absent data becomes an empty string.
    if (type == PopupType::Store) {
        if (Popup* store = PopupComponent(object))
            store->Init(data.value_or(""));
    }
    if (!object)
        return;
    object->SetActive(true);
    TakeKeys(*object, true);
    Popup::Open(*object);
    m_prev.push_back(object);
}

void PopupManager::OnClosePopup(PopupType type) {
    GameObject* object = PopupOf(type);
    // Only an open popup closes, and only once.
    if (!object || std::ranges::count(m_prev, object) == 0 ||
        std::ranges::count(m_closing, object) > 0)
        return;
    // Marked before Popup::Close, so that a second close request during the tween returns above
    // and starts no second tween or callback.
    m_closing.push_back(object);
    TakeKeys(*object, false);
    Popup::Close(*object, [this, object] {
        object->SetActive(false);
        std::erase(m_prev, object);
        std::erase(m_closing, object);
        if (!m_prev.empty())
            return;
        if (m_queue.empty()) {
            MainController::ShowMainUI();
            return;
        }
        // Moved out before the erase, because OpenPopup takes the data by reference and the queue
        // element is gone by then.
        PopupData next = std::move(m_queue.front());
        m_queue.erase(m_queue.begin());
        OpenPopup(next.pType, next.data);
    });
}

void PopupManager::OnShowDailyReward() {
    if (const Popup* daily = PopupComponent(m_dailyReward); daily && daily->HasReward())
        MainController::OpenPopup(PopupType::DailyReward);
}

void PopupManager::CheatLeftOnclick() {
    if (m_cheatCounter != -1)
        return;
    m_cheatCounter = 0;
    RestartCheatReset();
}

void PopupManager::CheatCenterOnclick() {
    if (m_cheatCounter != 0)
        return;
    m_cheatCounter = 1;
    RestartCheatReset();
}

void PopupManager::CheatRightOnclick() {
    if (m_cheatCounter != 1)
        return;
    m_cheatCounter = -1;
    // Without this stop, the timer of the centre tap would still fire and could reset a sequence
    // begun anew.
    StopRoutine(m_cheatReset);
    if (m_cheat)
        m_cheat->SetActive(true);
}

void PopupManager::RestartCheatReset() {
    StopRoutine(m_cheatReset);
    m_cheatReset = StartRoutine(CheatReset());
}

Routine PopupManager::CheatReset() {
    co_await WaitForSeconds{kCheatResetSeconds};
    m_cheatCounter = -1;
}

}  // namespace bopli
