/*
 * Turns a ranked row into the JSON object that list answers carry; rank and criteria stay numbers,
 * unlike the avatar.
 */
#include "server/RowJson.h"

namespace bopli::server {

nlohmann::json RowJson(const RankRow& row) {
    const Criteria& c = row.criteria;
    return {
        {"name", row.name},
        {"avatar", std::to_string(row.avatar)},
        {"rank", row.rank},
        {"criteria", {{"level", c.level}, {"point", c.point}, {"skin", c.skin}, {"coin", c.coin}}}};
}

}  // namespace bopli::server
