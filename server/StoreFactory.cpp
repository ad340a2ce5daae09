/*
 * Turns the storage setting into an open store and into the text that names it. Both functions get
 * the SQLite path from one helper, so the start-up line shows the same file that was opened.
 */
#include "server/StoreFactory.h"

#include <fmt/format.h>

#include "server/RedisStore.h"
#include "server/SqliteStore.h"

namespace bopli::server {

namespace {

std::filesystem::path DatabaseFile(const ServerSettings& settings) {
    return settings.dataDirectory / "leaderboard.db";
}

}  // namespace

std::unique_ptr<LeaderboardStore> OpenStore(const ServerSettings& settings) {
    if (settings.storage == "sqlite")
        return std::make_unique<SqliteStore>(DatabaseFile(settings));
    // The Redis fields go in by name, so host, port, password and key prefix cannot silently
    // change places.
    if (settings.storage == "redis") {
        return std::make_unique<RedisStore>(RedisAddress{.host = settings.redisHost,
                                                         .port = settings.redisPort,
                                                         .password = settings.redisPassword,
                                                         .keyPrefix = settings.redisKeyPrefix});
    }
    // An unlisted name is refused here instead of falling back to a default store.
    throw StoreError("unknown storage \"" + settings.storage + "\" (use sqlite or redis)");
}

std::string DescribeStore(const ServerSettings& settings) {
    if (settings.storage == "redis")
        return fmt::format("redis {}:{}", settings.redisHost, settings.redisPort);
    return fmt::format("sqlite {}", DatabaseFile(settings).string());
}

}  // namespace bopli::server
