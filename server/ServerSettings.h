#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace bopli::server {

// Everything bopli-server can be told: defaults, then a JSON settings file, then the
// environment (BOPLI_SERVER_*), then the command line.
struct ServerSettings {
    std::filesystem::path dataDirectory;
    std::string bindAddress = "127.0.0.1";
    int port = 8443;  // 0 picks a free port
    bool plainHttp = false;
    std::filesystem::path certificateFile;  // empty: a self-signed pair in the data directory
    std::filesystem::path keyFile;
    std::set<std::string> packages = {"com.bopli.game"};
    int topCount = 50;
    double topRowsMaxAgeSeconds = 1;  // the top rows of a list are shared for this long
    std::size_t maxBodyBytes = 4096;
    double ratePerSecond = 20;  // per client address; 0 turns the limit off
    double rateBurst = 40;
    int threads = 4;                    // run the requests that wait for the store
    int ioThreads = 0;                  // event loops; 0: half the cores, at most 4
    double idleTimeoutSeconds = 60;     // a connection waits this long for its next request
    double requestTimeoutSeconds = 10;  // a request arrives whole within this
    bool accessLog = true;
    std::set<std::string> corsOrigins;  // web pages that may call the server from a browser
    std::string storage = "sqlite";     // "sqlite" or "redis"
    std::string redisHost = "127.0.0.1";
    int redisPort = 6379;
    std::string redisPassword;  // never logged
    std::string redisKeyPrefix = "{bopli}:";

    static std::filesystem::path DefaultDataDirectory();
    // Throws std::runtime_error naming the first bad entry.
    void ReadFile(const std::filesystem::path& file);
    void ReadEnvironment();
};

}  // namespace bopli::server
