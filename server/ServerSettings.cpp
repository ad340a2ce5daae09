/*
 * Fills the server's settings from a JSON file and from environment variables, over whatever
 * values the object already holds. A key absent from the file leaves its field alone, and a key of
 * the wrong type throws an error naming it. ReadFile and ReadEnvironment both assign directly, so
 * for the Redis password and the data directory the one called last wins.
 */
#include "server/ServerSettings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace bopli::server {

namespace {

using nlohmann::json;

// Conversion errors of the JSON library are rethrown as runtime_error, so callers handle one type
// and the message tells which key to correct.
template <typename T>
void Read(const json& settings, const char* key, T& out) {
    const auto it = settings.find(key);
    if (it == settings.end())
        return;
    try {
        out = it->get<T>();
    } catch (const json::exception&) {
        throw std::runtime_error(std::string("settings: ") + key + " has the wrong type");
    }
}

// An empty string in the file counts as not set and keeps the earlier path.
void ReadPath(const json& settings, const char* key, std::filesystem::path& out) {
    std::string text;
    Read(settings, key, text);
    if (!text.empty())
        out = text;
}

}  // namespace

// An empty variable is treated like an unset one. With no XDG_DATA_HOME and HOME=/home/player the
// result is /home/player/.local/share/bopli-server.
std::filesystem::path ServerSettings::DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "bopli-server";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "bopli-server";
    return std::filesystem::temp_directory_path() / "bopli-server";
}

// Fields change one by one as they are read, so after a throw the earlier ones already hold the
// file's values; do not go on using the object then.
void ServerSettings::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("settings: cannot read " + file.string());
    const json settings = json::parse(in, nullptr, false);
    if (settings.is_discarded() || !settings.is_object())
        throw std::runtime_error("settings: " + file.string() + " is not a JSON object");
    ReadPath(settings, "dataDirectory", dataDirectory);
    Read(settings, "bindAddress", bindAddress);
    Read(settings, "port", port);
    // Checks the port the object now holds, whether it came from the file or was there before; 0
    // and 65535 both pass.
    if (port < 0 || port > 65535)
        throw std::runtime_error("settings: port " + std::to_string(port) +
                                 " is not a port (0 to 65535)");
    Read(settings, "plainHttp", plainHttp);
    ReadPath(settings, "certificateFile", certificateFile);
    ReadPath(settings, "keyFile", keyFile);
    Read(settings, "packages", packages);
    Read(settings, "topCount", topCount);
    Read(settings, "topRowsMaxAgeSeconds", topRowsMaxAgeSeconds);
    Read(settings, "maxBodyBytes", maxBodyBytes);
    Read(settings, "ratePerSecond", ratePerSecond);
    Read(settings, "rateBurst", rateBurst);
    Read(settings, "threads", threads);
    Read(settings, "ioThreads", ioThreads);
    Read(settings, "idleTimeoutSeconds", idleTimeoutSeconds);
    Read(settings, "requestTimeoutSeconds", requestTimeoutSeconds);
    Read(settings, "accessLog", accessLog);
    Read(settings, "corsOrigins", corsOrigins);
    Read(settings, "storage", storage);
    Read(settings, "redisHost", redisHost);
    Read(settings, "redisPort", redisPort);
    Read(settings, "redisPassword", redisPassword);
    Read(settings, "redisKeyPrefix", redisKeyPrefix);
}

// An empty variable cannot blank out a value that is already set.
void ServerSettings::ReadEnvironment() {
    if (const char* password = std::getenv("BOPLI_SERVER_REDIS_PASSWORD"); password && *password)
        redisPassword = password;
    if (const char* directory = std::getenv("BOPLI_SERVER_DATA_DIR"); directory && *directory)
        dataDirectory = directory;
}

}  // namespace bopli::server
