#include "game/core/Settings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/GameConstant.h"

namespace bopli {

namespace {

void ReadString(const nlohmann::json& json, const char* key, std::string& out) {
    if (auto it = json.find(key); it != json.end() && it->is_string())
        out = it->get<std::string>();
}

void ReadEnvironment(const char* name, std::string& out) {
    if (const char* value = std::getenv(name); value && *value)
        out = value;
}

}  // namespace

std::filesystem::path Settings::DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "bopli";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "bopli";
    return std::filesystem::temp_directory_path() / "bopli";
}

std::filesystem::path Settings::DefaultLeaderboardCaFile() {
    return DefaultDataDirectory().parent_path() / "bopli-server" / "certificate.pem";
}

Settings Settings::Load(const std::filesystem::path& file) {
    Settings s;
    s.dataDirectory = DefaultDataDirectory();
    s.leaderboardCaFile = DefaultLeaderboardCaFile();
    s.passPhrase = GameConstant::DECODE_STRING;
    if (!file.empty() && std::filesystem::exists(file)) {
        std::ifstream in(file);
        nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            Log::Error("settings file {} is not a JSON object; using the defaults", file.string());
        } else {
            std::string dataDir, resources;
            ReadString(json, "dataDirectory", dataDir);
            ReadString(json, "resourceDirectory", resources);
            if (!dataDir.empty())
                s.dataDirectory = dataDir;
            if (!resources.empty())
                s.resourceDirectory = resources;
            ReadString(json, "leaderboardAddress", s.leaderboardAddress);
            std::string caFile;
            ReadString(json, "leaderboardCaFile", caFile);
            if (!caFile.empty())
                s.leaderboardCaFile = caFile;
            ReadString(json, "remoteConfigAddress", s.remoteConfigAddress);
            ReadString(json, "adProvider", s.adProvider);
            ReadString(json, "passPhrase", s.passPhrase);
            ReadString(json, "applicationIdentifier", s.applicationIdentifier);
        }
    }
    std::string dataDir;
    ReadEnvironment("BOPLI_DATA_DIR", dataDir);
    if (!dataDir.empty())
        s.dataDirectory = dataDir;
    ReadEnvironment("BOPLI_LEADERBOARD_ADDRESS", s.leaderboardAddress);
    std::string caFile;
    ReadEnvironment("BOPLI_LEADERBOARD_CA_FILE", caFile);
    if (!caFile.empty())
        s.leaderboardCaFile = caFile;
    ReadEnvironment("BOPLI_REMOTE_CONFIG_ADDRESS", s.remoteConfigAddress);
    ReadEnvironment("BOPLI_AD_PROVIDER", s.adProvider);
    ReadEnvironment("BOPLI_PASS_PHRASE", s.passPhrase);
    return s;
}

Settings& Settings::Current() {
    static Settings current = [] {
        Settings s;
        s.dataDirectory = DefaultDataDirectory();
        s.leaderboardCaFile = DefaultLeaderboardCaFile();
        s.passPhrase = GameConstant::DECODE_STRING;
        return s;
    }();
    return current;
}

}  // namespace bopli
