#pragma once

namespace bopli::server::redis_scripts {

// The sorted-set member of a value reached at the next tick of the clock: the inverted tick
// first, so that among equal scores the earliest tick sorts last and so ranks first in reverse
// order. KEYS[n] is the clock.
#define BOPLI_MEMBER_FUNCTION                                                \
    "local function member(clock, id)\n"                                     \
    "  local tick = redis.call('INCR', clock)\n"                             \
    "  return string.format('%015d', 999999999999999 - tick) .. ':' .. id\n" \
    "end\n"                                                                  \
    "local fields = {'level', 'coin', 'skin'}\n"

// KEYS: user hash, names hash, level/coin/skin sets, clock.
// ARGV: id, name, avatar, level, point, skin, coin. Returns 1, or 0 when id or name is taken.
inline constexpr const char* kCreate = BOPLI_MEMBER_FUNCTION R"(
if redis.call('EXISTS', KEYS[1]) == 1 then return 0 end
if redis.call('HSETNX', KEYS[2], ARGV[2], ARGV[1]) == 0 then return 0 end
local values = {ARGV[4], ARGV[7], ARGV[6]}
redis.call('HSET', KEYS[1], 'name', ARGV[2], 'avatar', ARGV[3], 'point', ARGV[5])
for i = 1, 3 do
  local m = member(KEYS[6], ARGV[1])
  redis.call('ZADD', KEYS[2 + i], values[i], m)
  redis.call('HSET', KEYS[1], fields[i], values[i], 'm_' .. fields[i], m)
end
return 1
)";

// KEYS: user hash, level/coin/skin sets, clock. ARGV: id, level, point, skin, coin.
// A value that changes gets a new moment. Returns 0 for an unknown user.
inline constexpr const char* kUpdate = BOPLI_MEMBER_FUNCTION R"(
if redis.call('EXISTS', KEYS[1]) == 0 then return 0 end
local values = {ARGV[2], ARGV[5], ARGV[4]}
for i = 1, 3 do
  if redis.call('HGET', KEYS[1], fields[i]) ~= values[i] then
    redis.call('ZREM', KEYS[1 + i], redis.call('HGET', KEYS[1], 'm_' .. fields[i]))
    local m = member(KEYS[5], ARGV[1])
    redis.call('ZADD', KEYS[1 + i], values[i], m)
    redis.call('HSET', KEYS[1], fields[i], values[i], 'm_' .. fields[i], m)
  end
end
redis.call('HSET', KEYS[1], 'point', ARGV[3])
return 1
)";

#undef BOPLI_MEMBER_FUNCTION

// KEYS: the ordering's set. ARGV: rows, user key prefix. Returns the fields of each top row:
// name, avatar, level, point, skin, coin.
inline constexpr const char* kTop = R"(
local count = tonumber(ARGV[1])
local members = count > 0 and redis.call('ZREVRANGE', KEYS[1], 0, count - 1) or {}
local rows = {}
for i, m in ipairs(members) do
  rows[i] = redis.call('HMGET', ARGV[2] .. string.sub(m, 17), 'name', 'avatar', 'level',
                       'point', 'skin', 'coin')
end
return rows
)";

// KEYS: the ordering's set, the user's hash. ARGV: the ordering's field. Returns nil for an
// unknown user, else {rank, fields as above}.
inline constexpr const char* kRank = R"(
local own = redis.call('HMGET', KEYS[2], 'name', 'avatar', 'level', 'point', 'skin', 'coin',
                       'm_' .. ARGV[1])
if not own[1] then return nil end
return {redis.call('ZREVRANK', KEYS[1], own[7]) + 1, own}
)";

}  // namespace bopli::server::redis_scripts
