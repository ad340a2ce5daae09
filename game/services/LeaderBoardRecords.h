#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bopli {

// The boards; each selects the ordering of a list ("level", "coin", "skin").
enum class LeaderBoard { Level = 0, Coin = 1, Skin = 2 };

const char* LeaderBoardOrder(LeaderBoard type);

// The records of the leaderboard protocol. Reading is lenient: a member that is absent or of
// another type reads as 0, an empty string or an empty list. Writing keeps the member order.
struct LoginInfo {
    std::string user_id;
    std::string name;
    int avatar = 0;

    static LoginInfo FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;
};

struct LoginRequest {
    std::string user_id;

    nlohmann::ordered_json ToJson() const;
};

struct UserDataInfo {
    int level = 0;
    int point = 0;
    int skin = 0;
    int coin = 0;

    static UserDataInfo FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;
};

struct UpdateDataRequest {
    std::string user_id;
    UserDataInfo total_criteria;

    nlohmann::ordered_json ToJson() const;
};

struct RankInfo {
    std::string name;
    std::string avatar;
    int rank = 0;
    UserDataInfo criteria;

    static RankInfo FromJson(const nlohmann::json& json);
};

struct RankResponse {
    std::vector<RankInfo> top_users;
    RankInfo current_user;

    static RankResponse FromJson(const nlohmann::json& json);

    // Puts the player's live values into the list and re-sorts it, keeping its length. When
    // the player's row stays in the list, current_user takes that row's new rank.
    void FakeReatime(LeaderBoard type);
};

// An answer whose `data` is not read.
struct NoData {
    static NoData FromJson(const nlohmann::json&) { return {}; }
};

// The envelope of every answer.
template <typename T>
struct ResponseInfo {
    int status = 0;
    int code = 0;
    std::string message;
    T data;

    bool accepted() const { return status == 1 && code == 0; }
};

namespace leaderboard_json {
int ReadInt(const nlohmann::json& json, const char* key);
std::string ReadString(const nlohmann::json& json, const char* key);
// The text as a JSON object; none when it is not one.
std::optional<nlohmann::json> ParseObject(const std::string& text);
// An answer for the log: its excerpt with the value of every "user_id" member hidden, as the
// id is the login secret. A value the answer leaves unterminated is hidden to its end.
std::string LogText(std::string_view body);
}  // namespace leaderboard_json

// None when the body is not a JSON object.
template <typename T>
std::optional<ResponseInfo<T>> ParseResponse(const std::string& body) {
    const std::optional<nlohmann::json> json = leaderboard_json::ParseObject(body);
    if (!json)
        return std::nullopt;
    ResponseInfo<T> response;
    response.status = leaderboard_json::ReadInt(*json, "status");
    response.code = leaderboard_json::ReadInt(*json, "code");
    response.message = leaderboard_json::ReadString(*json, "message");
    const auto data = json->find("data");
    response.data = T::FromJson(data != json->end() ? *data : nlohmann::json());
    return response;
}

}  // namespace bopli
