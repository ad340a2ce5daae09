// Fuzz target for the leaderboard server's answers: any body reads as the envelope of a login,
// of a list or of a plain answer, or as nothing; a login's user is saved in a form that reads
// back the same; a list takes the player in without growing and ranks its rows 1, 2, ...; and
// the log line of any answer is short and shows no user id.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/net/WebClient.h"
#include "fuzz/support/Fuzzing.h"
#include "game/core/MainModel.h"
#include "game/services/LeaderBoardRecords.h"

namespace {

using namespace bopli;
using fuzz::Check;

void CheckList(RankResponse board, LeaderBoard type) {
    const std::size_t rows = board.top_users.size();
    board.FakeReatime(type);
    Check(board.top_users.size() == rows, "a list keeps its length");
    bool playerListed = false;
    for (std::size_t i = 0; i < board.top_users.size(); ++i) {
        const RankInfo& row = board.top_users[i];
        Check(row.rank == static_cast<int>(i) + 1, "rows are ranked 1, 2, ...");
        playerListed |= row.rank == board.current_user.rank && row.name == board.current_user.name;
        if (i == 0 || type == LeaderBoard::Skin)
            continue;
        const UserDataInfo& above = board.top_users[i - 1].criteria;
        Check(type == LeaderBoard::Coin ? above.coin >= row.criteria.coin
                                        : above.level >= row.criteria.level,
              "a list is sorted by its criterion");
    }
    Check(!playerListed || board.current_user.criteria.coin == MainModel::totalCoin,
          "the player's row has the live values");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(fuzz::AsText(data, size));
    MainModel::totalCoin = static_cast<int>(size) * 37;

    if (const auto login = ParseResponse<LoginInfo>(body)) {
        const std::string saved = login->data.ToJson().dump();
        const auto reread = leaderboard_json::ParseObject(saved);
        Check(reread.has_value(), "a saved user is a JSON object");
        const LoginInfo user = LoginInfo::FromJson(*reread);
        Check(user.user_id == login->data.user_id && user.name == login->data.name &&
                  user.avatar == login->data.avatar,
              "a saved user reads back the same");
    }
    if (const auto list = ParseResponse<RankResponse>(body)) {
        for (LeaderBoard type : {LeaderBoard::Level, LeaderBoard::Coin, LeaderBoard::Skin})
            CheckList(list->data, type);
    }
    ParseResponse<NoData>(body);

    const std::string line = leaderboard_json::LogText(body);
    Check(line.size() <= WebClient::kLogExcerptBytes + 32, "a logged answer is short");
    for (unsigned char c : line)
        Check(c >= 0x20 && c != 0x7F, "a logged answer stays on one line");
    // The input as a user id: hidden wherever it is.
    std::string id;
    for (unsigned char c : body) {
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x7F)
            id += static_cast<char>(c);
    }
    const std::string answer = R"({"data":{"user_id":")" + id + R"("},"status":1})";
    const std::string hidden = R"({"data":{"user_id":"[redacted]"},"status":1})";
    Check(id.empty() || hidden.find(id) != std::string::npos ||
              leaderboard_json::LogText(answer).find(id) == std::string::npos,
          "a user id never reaches the log");
    return 0;
}
