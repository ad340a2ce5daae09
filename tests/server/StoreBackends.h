#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "server/LeaderboardStore.h"
#include "support/LeaderboardServers.h"

namespace bopli::test {

// The storage backends every store and handler case runs on.
enum class Backend { Sqlite, Redis };

server::User MakeUser(std::string id, std::string name, int avatar = 3);

std::string BackendName(const testing::TestParamInfo<Backend>& info);

// A fresh empty store of the parameter's backend; skips the case when Redis is missing.
class StoreTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override;

    server::LeaderboardStore& store() { return *m_store; }
    // A user with the given id letter repeated and a name of its own, already stored.
    server::User AddUser(char idLetter, const std::string& name);

private:
    std::unique_ptr<RedisProcess> m_redis;
    std::unique_ptr<server::LeaderboardStore> m_store;
};

}  // namespace bopli::test
