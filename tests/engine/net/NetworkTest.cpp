#include <gtest/gtest.h>

#include "engine/net/Network.h"

namespace bopli {
namespace {

TEST(NetworkTest, AnOverridePinsTheAnswerUntilCleared) {
    Network::SetOverride(false);
    EXPECT_FALSE(Network::IsReachable());
    Network::SetOverride(true);
    EXPECT_TRUE(Network::IsReachable());
    Network::SetOverride(std::nullopt);
    // Back to the system's interfaces (which do not change during the test).
    EXPECT_EQ(Network::IsReachable(), Network::QueryInterfaces());
    EXPECT_EQ(Network::IsReachable(), Network::QueryInterfaces());
}

}  // namespace
}  // namespace bopli
