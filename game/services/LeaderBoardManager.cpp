/*
 * Keeps a session with the leaderboard server and uses it to upload progress and fetch ranked
 * lists. Start reads the saved user and begins Login; an accepted login stores the user, starts an
 * upload and raises loginEvent, while an unreachable or refusing server leads through LoginFailed
 * to ReLogin, which starts Login again. Each request is a routine that builds with MakeRequest,
 * waits on Send, and checks receipt before it parses the answer. m_user and m_login are the shared
 * state: UploadProgress needs the first, GetBoard needs both.
 */
#include "game/services/LeaderBoardManager.h"

#include <chrono>

#include "engine/core/AsyncResult.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/MainModel.h"
#include "game/core/Settings.h"

namespace bopli {

namespace {

// Sends the request and waits for its response on the main thread.
AsyncResult<WebResponse> Send(WebRequest request) {
    AsyncResult<WebResponse> result;
    WebClient::Send(std::move(request), result.Completer());
    return result;
}

}  // namespace

void LeaderBoardManager::Awake() {
    // The first instance keeps the pointer. OnDestroy clears it only for that same instance, so
    // destroying a second one leaves api usable.
    if (!api)
        api = this;
    m_login = false;
    Engine::Current().scenes().DontDestroyOnLoad(gameObject());
}

void LeaderBoardManager::Start() {
    LoadSaved();
    if (!m_login && Settings::Current().onlineServices)
        StartRoutine(Login());
}

void LeaderBoardManager::OnDestroy() {
    if (api == this)
        api = nullptr;
}

void LeaderBoardManager::LoadSaved() {
    KeyValueStore& store = Preferences::Store();
    if (store.HasKey(KEY_USER)) {
        const std::optional<nlohmann::json> saved =
            leaderboard_json::ParseObject(store.GetString(KEY_USER));
        if (saved)
            m_user = LoginInfo::FromJson(*saved);
        else
            Log::Warning("=========Leader Board - the saved user is not readable; logging in anew");
    }
    // The flag is the mere presence of the key; its stored value is not read.
    m_firsTime = store.HasKey(KEY_READY);
}

void LeaderBoardManager::Save() {
    KeyValueStore& store = Preferences::Store();
    if (m_user)
        store.SetString(KEY_USER, m_user->ToJson().dump());
    if (m_firsTime)
        store.SetInt(KEY_READY, 1);
    store.Save();
}

WebRequest LeaderBoardManager::MakeRequest(const char* method, const std::string& path,
                                           const std::string& extraQuery, std::string body) {
    const Settings& settings = Settings::Current();
    WebRequest request;
    request.method = method;
    // The package name opens the query, so path must not carry a "?" and extraQuery must start
    // with "&" and arrive already escaped. For example "/leaderboard/list" with
    // "&user_id=u1&order_by=coin" ends in "?package_name=<id>&user_id=u1&order_by=coin".
    request.url = settings.leaderboardAddress + path +
                  "?package_name=" + WebClient::EscapeQueryValue(settings.applicationIdentifier) +
                  extraQuery;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = std::move(body);
    request.caFile = settings.leaderboardCaFile;
    return request;
}

Routine LeaderBoardManager::Login() {
    Log::Info("=========Leader Board - Start login...");
    // Without a saved user the id is sent as an empty string; after an accepted login, Save keeps
    // the id so that later runs send the same one.
    const LoginRequest login{m_user ? m_user->user_id : std::string()};
    m_loggingIn = true;
    const WebResponse response =
        co_await Send(MakeRequest("POST", "/user/login", "", login.ToJson().dump()));
    // Cleared before any outcome is handled: a loginFailedEvent listener that calls Retry would
    // otherwise be turned away by this flag.
    m_loggingIn = false;
    if (!response.received) {
        Log::Warning("=========Leader Board - Login error::{}", response.error);
        LoginFailed(true);
        co_return;
    }
    Log::Info("=========Leader Board - Login result::{}", leaderboard_json::LogText(response.body));
    const auto answer = ParseResponse<LoginInfo>(response.body);
    if (!answer) {
        LoginFailed(false);
        co_return;
    }
    if (!answer->accepted()) {
        m_login = false;
        LoginFailed(true);
        co_return;
    }
    // The session state is complete before anyone is told: UploadProgress returns at once without
    // m_user, and a loginEvent listener that calls LoadBoard would get a null list without
    // m_login.
    m_login = true;
    m_user = answer->data;
    Save();
    UpdateData();
    loginEvent.Raise();
}

// A second of real time, as the steady clock counts it: game time runs faster than real time
// when frames come quicker than their step (a headless run), so it could ask a server that
// refuses many times a second.
Routine LeaderBoardManager::ReLogin() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point due = Clock::now() + std::chrono::seconds(1);
    co_await WaitUntil{[due] { return Clock::now() >= due; }};
    StartRoutine(Login());
}

void LeaderBoardManager::LoginFailed(bool retry) {
    // The wait is started before the event is raised, so a listener that calls Retry finds its id
    // in m_relogin and can stop it.
    if (retry)
        m_relogin = StartRoutine(ReLogin());
    loginFailedEvent.Raise();
}

void LeaderBoardManager::Retry() {
    if (m_login || m_loggingIn)
        return;
    if (!Settings::Current().onlineServices) {
        loginFailedEvent.Raise();
        return;
    }
    // Stops the pending wait first; left running, it would start a second login beside this one.
    StopRoutine(m_relogin);
    StartRoutine(Login());
}

void LeaderBoardManager::UpdateData() {
    StartRoutine(UploadProgress());
}

Routine LeaderBoardManager::UploadProgress() {
    if (!m_user)
        co_return;
    Log::Info("=========Leader Board - Start update data...");
    const UpdateDataRequest update{
        m_user->user_id, UserDataInfo{MainModel::GetMapLevel(), 0, MainModel::CountOwnedSkins(),
                                      MainModel::totalCoin}};
    const WebResponse response =
        co_await Send(MakeRequest("POST", "/leaderboard/update", "", update.ToJson().dump()));
    if (!response.received) {
        Log::Warning("=========Leader Board - Update data error::{}", response.error);
        co_return;
    }
    const auto answer = ParseResponse<NoData>(response.body);
    if (answer && answer->accepted()) {
        // Set and saved only once the server has accepted an upload, so a failed one leaves
        // KEY_READY unwritten.
        m_firsTime = true;
        Save();
    }
    Log::Info("=========Leader Board - Update data result::{}",
              leaderboard_json::LogText(response.body));
}

void LeaderBoardManager::LoadBoard(LeaderBoard type) {
    StartRoutine(GetBoard(type));
}

Routine LeaderBoardManager::GetBoard(LeaderBoard type) {
    // A null list is still raised, so that whoever asked for the board gets an answer instead of
    // waiting.
    if (!m_user || !m_login) {
        rankEvent.Raise(type, nullptr);
        co_return;
    }
    Log::Info("=========Leader Board - Start get board...");
    const std::string query = "&user_id=" + WebClient::EscapeQueryValue(m_user->user_id) +
                              "&order_by=" + LeaderBoardOrder(type);
    const WebResponse response = co_await Send(MakeRequest("GET", "/leaderboard/list", query, ""));
    if (!response.received) {
        Log::Warning("=========Leader Board - Get board error::{}", response.error);
        rankEvent.Raise(type, nullptr);
        co_return;
    }
    Log::Info("=========Leader Board - Get board result::{}",
              leaderboard_json::LogText(response.body));
    auto answer = ParseResponse<RankResponse>(response.body);
    if (!answer)
        co_return;
    if (!answer->accepted()) {
        rankEvent.Raise(type, nullptr);
        co_return;
    }
    // The list is adjusted while this routine alone holds it; listeners then share it as const and
    // can keep it after the event.
    auto board = std::make_shared<RankResponse>(std::move(answer->data));
    board->FakeReatime(type);
    rankEvent.Raise(type, std::move(board));
}

}  // namespace bopli
