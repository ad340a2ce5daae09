/*
 * Gives each parameterised case a store of its own: SQLite in memory, or a Redis store joined by
 * port to a server process started for that case.
 */
#include "StoreBackends.h"

#include "server/RedisStore.h"
#include "server/SqliteStore.h"

namespace bopli::test {

server::User MakeUser(std::string id, std::string name, int avatar) {
    server::User user;
    user.id = std::move(id);
    user.name = std::move(name);
    user.avatar = avatar;
    return user;
}

std::string BackendName(const testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Redis";
}

void StoreTest::SetUp() {
    if (GetParam() == Backend::Sqlite) {
        m_store = std::make_unique<server::SqliteStore>(":memory:");
        return;
    }
    m_redis = RedisProcess::Start();
    // The skip returns from SetUp with m_store still null; GoogleTest does not run the body of a
    // case skipped here.
    if (!m_redis)
        GTEST_SKIP() << RedisProcess::kMissing;
    server::RedisAddress address;
    address.port = m_redis->port();
    m_store = std::make_unique<server::RedisStore>(address);
}

server::User StoreTest::AddUser(char idLetter, const std::string& name) {
    const server::User user = MakeUser(std::string(32, idLetter), name);
    EXPECT_TRUE(m_store->CreateUser(user));
    return user;
}

}  // namespace bopli::test
