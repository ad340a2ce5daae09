#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/net/WebClient.h"
#include "game/services/LeaderBoardRecords.h"

namespace bopli {

// The leaderboard client: logs in at start (retrying every second of real time until
// accepted, whether the server could not be reached or refused), uploads the progress once
// after login, and fetches lists for the popup. Requests run on the engine's network thread;
// every step and event runs on the main thread. Lives on an object that survives scene changes.
class LeaderBoardManager : public Component {
public:
    static constexpr const char* KEY_USER = "leader_board_user";
    static constexpr const char* KEY_READY = "leader_board_ready";

    static inline LeaderBoardManager* api = nullptr;
    static inline Event<> loginEvent;
    // Raised after each login that failed (no answer, refused, or unreadable).
    static inline Event<> loginFailedEvent;
    // Each list result; null when there is no list.
    static inline Event<LeaderBoard, std::shared_ptr<const RankResponse>> rankEvent;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadBoard(LeaderBoard type);
    void UpdateData();
    // Logs in at once when not logged in and no login is on its way, without waiting for the
    // next retry; off the network (the onlineServices setting) it fails at once.
    void Retry();

    bool m_login = false;
    bool m_firsTime = false;
    std::optional<LoginInfo> m_user;

private:
    Routine Login();
    Routine ReLogin();
    void LoginFailed(bool retry);
    Routine UploadProgress();
    Routine GetBoard(LeaderBoard type);
    void LoadSaved();
    void Save();
    // The server's base address, then the path, then the package and the extra query.
    static WebRequest MakeRequest(const char* method, const std::string& path,
                                  const std::string& extraQuery, std::string body);

    bool m_loggingIn = false;  // a login request is on its way
    RoutineId m_relogin = 0;   // the wait before the next login
};

}  // namespace bopli
