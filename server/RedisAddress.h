#pragma once

#include <string>

namespace bopli::server {

struct RedisAddress {
    std::string host = "127.0.0.1";
    int port = 6379;
    std::string password;  // empty: no AUTH
    // Every key starts with it; the braces keep all keys in one cluster slot, which the
    // scripts need.
    std::string keyPrefix = "{bopli}:";
};

}  // namespace bopli::server
