#include "game/services/LeaderBoardManager.h"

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
    const LoginRequest login{m_user ? m_user->user_id : std::string()};
    const WebResponse response =
        co_await Send(MakeRequest("POST", "/user/login", "", login.ToJson().dump()));
    if (!response.received) {
        Log::Warning("=========Leader Board - Login error::{}", response.error);
        StartRoutine(ReLogin());
        co_return;
    }
    Log::Info("=========Leader Board - Login result::{}", leaderboard_json::LogText(response.body));
    const auto answer = ParseResponse<LoginInfo>(response.body);
    if (!answer)
        co_return;
    if (!answer->accepted()) {
        m_login = false;
        StartRoutine(ReLogin());
        co_return;
    }
    m_login = true;
    m_user = answer->data;
    Save();
    UpdateData();
    loginEvent.Raise();
}

Routine LeaderBoardManager::ReLogin() {
    co_await WaitForSeconds{1};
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
        m_user->user_id,
        UserDataInfo{MainModel::GetMapLevel(), 0, static_cast<int>(MainModel::unlockSkins.size()),
                     MainModel::totalCoin}};
    const WebResponse response =
        co_await Send(MakeRequest("POST", "/leaderboard/update", "", update.ToJson().dump()));
    if (!response.received) {
        Log::Warning("=========Leader Board - Update data error::{}", response.error);
        co_return;
    }
    const auto answer = ParseResponse<NoData>(response.body);
    if (answer && answer->accepted()) {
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
    auto board = std::make_shared<RankResponse>(std::move(answer->data));
    board->FakeReatime(type);
    rankEvent.Raise(type, std::move(board));
}

}  // namespace bopli
