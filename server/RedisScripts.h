#pragma once

namespace bopli::server::redis_scripts {

// The sorted-set member of a value reached at the next tick of the clock: the inverted tick
// first, so that among equal scores the earliest tick sorts last and so ranks first in reverse
// order. KEYS[n] is the clock. Every change of a set is also written to the change stream,
// under the next version as its entry id "0-<version>": one field per ordering that moved,
// "<old value> <old tick> <new value> <new tick>" (a new row has only the last two).
#define BOPLI_MEMBER_FUNCTION                                                                 \
    "local function member(clock, id)\n"                                                      \
    "  local tick = redis.call('INCR', clock)\n"                                              \
    "  return string.format('%015d', 999999999999999 - tick) .. ':' .. id, tick\n"            \
    "end\n"                                                                                   \
    "local function tick_of(m) return 999999999999999 - tonumber(string.sub(m, 1, 15)) end\n" \
    "local function record(version, stream, changes)\n"                                       \
    "  if #changes == 0 then return end\n"                                                    \
    "  local v = redis.call('INCR', version)\n"                                               \
    "  redis.call('XADD', stream, 'MAXLEN', '~', 100000, string.format('0-%d', v),\n"         \
    "              unpack(changes))\n"                                                        \
    "end\n"                                                                                   \
    "local fields = {'level', 'coin', 'skin'}\n"

// KEYS: user hash, names hash, level/coin/skin sets, clock, version, change stream.
// ARGV: id, name, avatar, level, point, skin, coin. Returns 1, or 0 when id or name is taken.
inline constexpr const char* kCreate = BOPLI_MEMBER_FUNCTION R"(
if redis.call('EXISTS', KEYS[1]) == 1 then return 0 end
if redis.call('HSETNX', KEYS[2], ARGV[2], ARGV[1]) == 0 then return 0 end
local values = {ARGV[4], ARGV[7], ARGV[6]}
local changes = {}
redis.call('HSET', KEYS[1], 'name', ARGV[2], 'avatar', ARGV[3], 'point', ARGV[5])
for i = 1, 3 do
  local m, t = member(KEYS[6], ARGV[1])
  redis.call('ZADD', KEYS[2 + i], values[i], m)
  redis.call('HSET', KEYS[1], fields[i], values[i], 'm_' .. fields[i], m)
  table.insert(changes, fields[i])
  table.insert(changes, string.format('%s %d', values[i], t))
end
record(KEYS[7], KEYS[8], changes)
return 1
)";

// KEYS: user hash, level/coin/skin sets, clock, version, change stream.
// ARGV: id, level, point, skin, coin. A value that changes gets a new moment. Returns 0 for an
// unknown user.
inline constexpr const char* kUpdate = BOPLI_MEMBER_FUNCTION R"(
if redis.call('EXISTS', KEYS[1]) == 0 then return 0 end
local values = {ARGV[2], ARGV[5], ARGV[4]}
local changes = {}
for i = 1, 3 do
  local old = redis.call('HGET', KEYS[1], fields[i])
  if old ~= values[i] then
    local was = redis.call('HGET', KEYS[1], 'm_' .. fields[i])
    redis.call('ZREM', KEYS[1 + i], was)
    local m, t = member(KEYS[5], ARGV[1])
    redis.call('ZADD', KEYS[1 + i], values[i], m)
    redis.call('HSET', KEYS[1], fields[i], values[i], 'm_' .. fields[i], m)
    table.insert(changes, fields[i])
    table.insert(changes, string.format('%s %d %s %d', old, tick_of(was), values[i], t))
  end
end
redis.call('HSET', KEYS[1], 'point', ARGV[3])
record(KEYS[6], KEYS[7], changes)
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
