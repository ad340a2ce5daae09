/*
 * Shows the level and coin rankings and keeps them in step with the leaderboard service. Switching
 * a tab on leads through SelectTab to Load, which only sends a request; the answer comes back as
 * an event to OnRank, which starts FillBoard to draw the rows over several frames. m_shown names
 * the tab that is open and decides whether an answer may change the loading indicator or the
 * offline notice. The service events are heard only between OnEnable and OnDisable, and OnDisable
 * also puts the toggles back so that the next opening loads afresh.
 */
#include "game/home/PopupLeaderBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/SoundManager.h"
#include "game/services/LeaderBoardManager.h"

namespace bopli {

namespace {

constexpr Color kYouColor{0, 1, 0, 1};

// Writes one text of a row. A child that is absent or carries no Text is skipped silently, so a
// misspelt name shows up only as an empty column.
void SetText(GameObject& row, const char* child, const std::string& text, Color color) {
    if (Transform* found = row.transform().Find(child)) {
        if (auto* label = found->gameObject().GetComponent<ui::Text>()) {
            label->text = text;
            label->color = color;
        }
    }
}

}  // namespace

void PopupLeaderBoard::Awake() {
    m_toggleLevel->onValueChanged.Add(this, &PopupLeaderBoard::OnToggleLevel);
    m_toggleCoin->onValueChanged.Add(this, &PopupLeaderBoard::OnToggleCoin);
}

// The subscriptions come first because the last line already starts a request, and its answer or
// failure must find the handlers in place. The player's own bar stays hidden until OnRank has real
// numbers for it.
void PopupLeaderBoard::OnEnable() {
    m_whileShown.Add(LeaderBoardManager::rankEvent, this, &PopupLeaderBoard::OnRank);
    m_whileShown.Add(LeaderBoardManager::loginEvent, this, &PopupLeaderBoard::OnLogin);
    m_whileShown.Add(LeaderBoardManager::loginFailedEvent, this, &PopupLeaderBoard::OnLoginFailed);
    m_myRank->text = "0";
    m_myValue->text = "0";
    m_own->SetActive(false);
    // Goes through the notifying setter on purpose: OnToggleLevel then selects the tab and loads
    // it.
    m_toggleLevel->SetIsOn(true);
}

void PopupLeaderBoard::OnDisable() {
    m_whileShown.Clear();
    // Both toggles go off silently, so no tab is selected while closing and the SetIsOn(true) of
    // the next OnEnable is a real change again.
    m_toggleLevel->SetIsOnWithoutNotify(false);
    m_toggleCoin->SetIsOnWithoutNotify(false);
    StopAllRoutines();
}

// Switching off the tab that is already open is undone without a notification, so one tab stays
// lit and nothing is reloaded. SelectTab turns the other toggle off silently too, which keeps the
// two handlers from calling each other.
void PopupLeaderBoard::OnToggleLevel(bool on) {
    if (on)
        SelectTab(LeaderBoard::Level);
    else if (!m_toggleCoin->isOn())
        m_toggleLevel->SetIsOnWithoutNotify(true);
}

void PopupLeaderBoard::OnToggleCoin(bool on) {
    if (on)
        SelectTab(LeaderBoard::Coin);
    else if (!m_toggleLevel->isOn())
        m_toggleCoin->SetIsOnWithoutNotify(true);
}

void PopupLeaderBoard::SelectTab(LeaderBoard type) {
    const bool level = type == LeaderBoard::Level;
    (level ? m_toggleCoin : m_toggleLevel)->SetIsOnWithoutNotify(false);
    m_tabLevel->SetActive(level);
    m_tabCoin->SetActive(!level);
    // Must be set before Load, which requests the board named by m_shown.
    m_shown = type;
    Load();
}

void PopupLeaderBoard::Load() {
    m_offline->SetActive(false);
    m_loading->SetActive(true);
    if (LeaderBoardManager::api)
        LeaderBoardManager::api->LoadBoard(m_shown);
    else
        ShowOffline();
}

void PopupLeaderBoard::ShowOffline() {
    m_loading->SetActive(false);
    m_offline->SetActive(true);
    // The retry is what keys want next.
    if (auto* navigator = gameObject().GetComponent<ui::FocusNavigator>())
        navigator->Focus(m_buttonRetry);
}

void PopupLeaderBoard::RetryOnclick() {
    SoundManager::PlayClick();
    LeaderBoardManager* client = LeaderBoardManager::api;
    // Without a login a new list request is not sent yet: only the indicator goes up and the login
    // is retried. With a login, or with no client at all, Load handles it, and in the latter case
    // shows the notice again.
    if (client && !client->m_login) {
        m_offline->SetActive(false);
        m_loading->SetActive(true);
        client->Retry();  // the list follows the login (OnLogin), or the notice its failure
        return;
    }
    Load();
}

void PopupLeaderBoard::OnLogin() {
    Load();
}

void PopupLeaderBoard::OnLoginFailed() {
    // The indicator is up only while a list is awaited or being drawn, so a failed login does not
    // put the notice over a finished list.
    if (m_loading->activeSelf())
        ShowOffline();
}

void PopupLeaderBoard::OnRank(LeaderBoard type, std::shared_ptr<const RankResponse> data) {
    // Ends a fill still in progress, so that two routines never add rows side by side.
    StopAllRoutines();
    if (type == LeaderBoard::Skin)
        return;
    // Started before the null check because a null result must also clear the old rows; FillBoard
    // does that and then stops.
    StartRoutine(FillBoard(type, data));
    if (!data) {
        if (type == m_shown)
            ShowOffline();
        return;
    }
    if (type == m_shown) {
        m_offline->SetActive(false);
        m_loading->SetActive(true);  // until its last row is drawn
    }
    m_own->SetActive(true);
    m_myRank->text = std::to_string(data->current_user.rank);
    const UserDataInfo& own = data->current_user.criteria;
    m_myValue->text = std::to_string(type == LeaderBoard::Level ? own.level : own.coin);
}

// The shared pointer is taken by value, so the routine keeps the result alive across its frames
// even after the event's sender has let go of it.
Routine PopupLeaderBoard::FillBoard(LeaderBoard type, std::shared_ptr<const RankResponse> data) {
    const bool level = type == LeaderBoard::Level;
    GameObject& container = *(level ? m_levelContainer : m_coinContainer);
    const Prefab& item = level ? m_levelItem : m_coinItem;
    co_await NextFrame{};
    for (Transform* child : container.transform().children())
        GameObject::Destroy(&child->gameObject());
    auto& list = ui::RectTransform::Of(container);
    list.sizeDelta.y = 0;
    list.anchoredPosition.y = 0;  // a new list starts at its top
    if (!data)
        co_return;
    // One row per frame spreads the cost of building: 50 rows take 50 frames. An empty list skips
    // the loop and goes straight to lowering the indicator.
    for (std::size_t i = 0; i < data->top_users.size(); ++i) {
        AddRow(container, item, data->top_users[i], static_cast<int>(i), data->current_user, type);
        co_await NextFrame{};
    }
    m_loading->SetActive(false);
}

void PopupLeaderBoard::AddRow(GameObject& container, const Prefab& item, const RankInfo& row,
                              int position, const RankInfo& player, LeaderBoard type) {
    GameObject& object = gameObject().scene().Instantiate(item, &container);
    object.SetActive(true);
    auto& rect = ui::RectTransform::Of(object);
    // Rows are stacked downwards from the top by their place in the list, not by rank. With rows
    // 46 high, position 2 lands at y = -92 and the container grows to 138, which is the height
    // available for scrolling.
    rect.anchoredPosition.y = -rect.sizeDelta.y * static_cast<float>(position);
    ui::RectTransform::Of(container).sizeDelta.y =
        rect.sizeDelta.y * static_cast<float>(position + 1);
    if (auto* background = object.GetComponent<ui::Image>())
        background->color = Color::Hex(position % 2 == 0 ? kEvenRowColor : kOddRowColor);
    // The player's row is recognised by its rank, not by a name; it turns green and reads "You".
    const bool you = row.rank == player.rank;
    const Color color = you ? kYouColor : Color::White();
    SetText(object, "rank", std::to_string(row.rank), color);
    SetText(object, "name", you ? "You" : row.name, color);
    const bool level = type == LeaderBoard::Level;
    SetText(object, level ? "level" : "coin",
            std::to_string(level ? row.criteria.level : row.criteria.coin), color);
}

}  // namespace bopli
