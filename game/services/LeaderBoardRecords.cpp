/*
 * Converts between the leaderboard protocol's JSON and plain records, and merges the player's live
 * values into a fetched list. Answers enter through ParseResponse, which uses ParseObject for the
 * envelope and hands "data" to a record's FromJson. Those readers go through ReadInt, ReadString
 * and Member, which replace missing or mistyped members with empty values, so nested records can
 * be read without checks at each level. FakeReatime runs afterwards on a finished RankResponse and
 * takes its values from MainModel.
 */
#include "game/services/LeaderBoardRecords.h"

#include <algorithm>
#include <limits>

#include "engine/net/WebClient.h"
#include "game/core/MainModel.h"

namespace bopli {

using nlohmann::json;
using nlohmann::ordered_json;

namespace leaderboard_json {

int ReadInt(const json& object, const char* key) {
    if (!object.is_object())
        return 0;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        return 0;
    // Unsigned values are compared before any signed conversion: 18446744073709551615 read as
    // int64_t would become -1 and pass the range check below. A value beyond int, such as
    // 3000000000, reads as 0 rather than being truncated.
    if (it->is_number_unsigned())
        return it->get<uint64_t>() > std::numeric_limits<int>::max() ? 0 : it->get<int>();
    const int64_t value = it->get<int64_t>();
    const bool fits =
        value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(value) : 0;
}

std::string ReadString(const json& object, const char* key) {
    if (!object.is_object())
        return {};
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<json> ParseObject(const std::string& text) {
    // With exceptions switched off, malformed text gives a discarded value instead of throwing.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return std::nullopt;
    return parsed;
}

std::string LogText(std::string_view body) {
    static constexpr std::string_view kKey = "\"user_id\"";
    static constexpr std::string_view kBlanks = " \t\r\n";
    const auto skipBlanks = [body](std::size_t at) {
        // Nothing but blanks to the end gives npos, which is clamped to body.size(), so callers
        // test for a single end value.
        return std::min(body.find_first_not_of(kBlanks, at), body.size());
    };
    std::string text;
    std::size_t copied = 0;  // body[0, copied) is in text
    for (std::size_t from = 0;;) {
        const std::size_t key = body.find(kKey, from);
        if (key == std::string_view::npos)
            break;
        // Moves past this match even when it turns out not to be a member with a string value, so
        // the search always advances.
        from = key + kKey.size();
        const std::size_t colon = skipBlanks(from);
        if (colon == body.size() || body[colon] != ':')
            continue;
        const std::size_t quote = skipBlanks(colon + 1);
        if (quote == body.size() || body[quote] != '"')
            continue;
        std::size_t end = quote + 1;
        // A backslash skips the character after it, so in "a\"b" the inner quote does not end the
        // value. If the text stops right after a backslash, end lands one past the size.
        while (end < body.size() && body[end] != '"')
            end += body[end] == '\\' ? 2 : 1;
        text.append(body.substr(copied, quote - copied));
        text += "\"[redacted]\"";
        // The clamp keeps substr below from throwing when the value was unterminated; nothing is
        // then left to copy.
        from = copied = std::min(end + 1, body.size());
    }
    text.append(body.substr(copied));
    return WebClient::LogExcerpt(text);
}

}  // namespace leaderboard_json

using leaderboard_json::ReadInt;
using leaderboard_json::ReadString;

namespace {

// Returns a reference into object, which must outlive it, or to a shared null. The record readers
// turn that null into zeros and empty strings.
const json& Member(const json& object, const char* key) {
    static const json kNull;
    if (!object.is_object())
        return kNull;
    const auto it = object.find(key);
    return it == object.end() ? kNull : *it;
}

}  // namespace

const char* LeaderBoardOrder(LeaderBoard type) {
    switch (type) {
        case LeaderBoard::Level:
            return "level";
        case LeaderBoard::Coin:
            return "coin";
        case LeaderBoard::Skin:
            return "skin";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return "level";
}

LoginInfo LoginInfo::FromJson(const json& json) {
    return LoginInfo{ReadString(json, "user_id"), ReadString(json, "name"),
                     ReadInt(json, "avatar")};
}

ordered_json LoginInfo::ToJson() const {
    return {{"user_id", user_id}, {"name", name}, {"avatar", avatar}};
}

ordered_json LoginRequest::ToJson() const {
    return {{"user_id", user_id}};
}

UserDataInfo UserDataInfo::FromJson(const json& json) {
    return UserDataInfo{ReadInt(json, "level"), ReadInt(json, "point"), ReadInt(json, "skin"),
                        ReadInt(json, "coin")};
}

ordered_json UserDataInfo::ToJson() const {
    return {{"level", level}, {"point", point}, {"skin", skin}, {"coin", coin}};
}

ordered_json UpdateDataRequest::ToJson() const {
    return {{"user_id", user_id}, {"total_criteria", total_criteria.ToJson()}};
}

RankInfo RankInfo::FromJson(const json& json) {
    return RankInfo{ReadString(json, "name"), ReadString(json, "avatar"), ReadInt(json, "rank"),
                    UserDataInfo::FromJson(Member(json, "criteria"))};
}

RankResponse RankResponse::FromJson(const json& json) {
    RankResponse response;
    if (const auto& rows = Member(json, "top_users"); rows.is_array()) {
        for (const auto& row : rows)
            response.top_users.push_back(RankInfo::FromJson(row));
    }
    response.current_user = RankInfo::FromJson(Member(json, "current_user"));
    return response;
}

void RankResponse::FakeReatime(LeaderBoard type) {
    current_user.criteria.coin = MainModel::totalCoin;
    current_user.criteria.level = MainModel::GetMapLevel();
    current_user.criteria.skin = MainModel::CountOwnedSkins();

    struct Row {
        RankInfo info;
        bool player;
    };
    std::vector<Row> rows;
    for (RankInfo& info : top_users)
        rows.push_back({std::move(info), false});
    // Taken before the player can be added, so the list can be cut back to the length the server
    // sent.
    const std::size_t length = rows.size();
    // The player's row is recognised by name alone; the first match is replaced whole by
    // current_user, and without a match the player is appended.
    const auto own = std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
        return row.info.name == current_user.name;
    });
    if (own != rows.end())
        *own = {current_user, true};
    else
        rows.push_back({current_user, true});

    auto byValue = [type](const Row& row) {
        return type == LeaderBoard::Coin ? row.info.criteria.coin : row.info.criteria.level;
    };
    if (type != LeaderBoard::Skin) {
        // Being stable, the sort leaves an appended player behind rows of equal value. With coins
        // 90, 70, 50 and a player at 80, the rows become 90, 80, 70, 50; the 50 is dropped and the
        // player's rank is 2. A player at 50 would be dropped instead and keep the rank the server
        // sent. The skin board skips the sort and stays in the server's order.
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const Row& a, const Row& b) { return byValue(a) > byValue(b); });
    }
    if (rows.size() > length)
        rows.pop_back();

    top_users.clear();
    for (Row& row : rows) {
        row.info.rank = static_cast<int>(top_users.size()) + 1;
        if (row.player)
            current_user.rank = row.info.rank;
        top_users.push_back(std::move(row.info));
    }
}

}  // namespace bopli
