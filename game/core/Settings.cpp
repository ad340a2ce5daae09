/*
 * Builds the settings in layers, where each layer overwrites just the values it names: computed
 * defaults, then the JSON object, then the environment, which therefore wins. Load passes its
 * half-filled Settings through ReadFile and takes the merged copy back, so a bad file yields an
 * error and no partial result. Current is separate: it holds one process-wide instance that starts
 * from the defaults alone, and Load returns its result without touching it.
 */
#include "game/core/Settings.h"

#include <fmt/format.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/TextFile.h"
#include "game/core/GameConstant.h"

namespace bopli {

namespace {

// A string member, when present; false when present with another type.
bool ReadString(const nlohmann::json& json, const char* key, std::string& out) {
    const auto it = json.find(key);
    if (it == json.end())
        return true;
    if (!it->is_string())
        return false;
    out = it->get<std::string>();
    return true;
}

// An unset variable and an empty one both leave out as it was, so an exported but empty variable
// cannot blank a value from the file.
void ReadEnvironment(const char* name, std::string& out) {
    if (const char* value = std::getenv(name); value && *value)
        out = value;
}

Result<Settings> ReadFile(const std::filesystem::path& file, Settings s) {
    using R = Result<Settings>;
    const Result<std::string> text = ReadTextFile(file);
    if (!text.ok())
        return R::Failure("settings: " + text.error());
    // With exceptions turned off, a syntax error gives a discarded value. The object test below
    // refuses that together with valid JSON of another kind, such as [1].
    const nlohmann::json json = nlohmann::json::parse(text.value(), nullptr, false);
    if (!json.is_object())
        return R::Failure(fmt::format("settings file {} is not a JSON object", file.string()));
    // Paths go through strings so that one table can serve every member. They start from the
    // current paths, so a key that is absent writes the same path back.
    std::string dataDir = s.dataDirectory.string();
    std::string resources = s.resourceDirectory.string();
    std::string caFile = s.leaderboardCaFile.string();
    const std::pair<const char*, std::string*> members[] = {
        {"dataDirectory", &dataDir},
        {"resourceDirectory", &resources},
        {"leaderboardAddress", &s.leaderboardAddress},
        {"leaderboardCaFile", &caFile},
        {"remoteConfigAddress", &s.remoteConfigAddress},
        {"adProvider", &s.adProvider},
        {"passPhrase", &s.passPhrase},
        {"applicationIdentifier", &s.applicationIdentifier},
        {"storePageAddress", &s.storePageAddress},
    };
    for (const auto& [key, out] : members) {
        if (!ReadString(json, key, *out))
            return R::Failure(
                fmt::format("settings file {}: \"{}\" must be a text", file.string(), key));
    }
    // The presence of the key counts here, not its text: an empty address in the file still marks
    // a server as given, while an empty environment variable does not.
    s.serverAddressGiven = s.serverAddressGiven || json.contains("leaderboardAddress") ||
                           json.contains("remoteConfigAddress");
    s.dataDirectory = dataDir;
    s.resourceDirectory = resources;
    s.leaderboardCaFile = caFile;
    return s;
}

}  // namespace

// With XDG_DATA_HOME unset or empty and HOME=/home/user, this gives /home/user/.local/share/bopli.
std::filesystem::path Settings::DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "bopli";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "bopli";
    return std::filesystem::temp_directory_path() / "bopli";
}

// A sibling of the default data directory, for example
// /home/user/.local/share/bopli-server/certificate.pem. A changed dataDirectory does not move it.
std::filesystem::path Settings::DefaultLeaderboardCaFile() {
    return DefaultDataDirectory().parent_path() / "bopli-server" / "certificate.pem";
}

Result<Settings> Settings::Load(const std::filesystem::path& file) {
    Settings s;
    s.dataDirectory = DefaultDataDirectory();
    s.leaderboardCaFile = DefaultLeaderboardCaFile();
    s.passPhrase = GameConstant::DECODE_STRING;
    if (!file.empty()) {
        // s is moved from here and is whole again once the result is assigned back below.
        Result<Settings> read = ReadFile(file, std::move(s));
        if (!read.ok())
            return read;
        s = std::move(read).value();
    }
    std::string dataDir;
    ReadEnvironment("BOPLI_DATA_DIR", dataDir);
    if (!dataDir.empty())
        s.dataDirectory = dataDir;
    for (const char* name : {"BOPLI_LEADERBOARD_ADDRESS", "BOPLI_REMOTE_CONFIG_ADDRESS"}) {
        if (const char* value = std::getenv(name); value && *value)
            s.serverAddressGiven = true;
    }
    ReadEnvironment("BOPLI_LEADERBOARD_ADDRESS", s.leaderboardAddress);
    std::string caFile;
    ReadEnvironment("BOPLI_LEADERBOARD_CA_FILE", caFile);
    if (!caFile.empty())
        s.leaderboardCaFile = caFile;
    ReadEnvironment("BOPLI_REMOTE_CONFIG_ADDRESS", s.remoteConfigAddress);
    // Exactly "0" turns the services off; other non-empty text turns them on.
    if (const char* online = std::getenv("BOPLI_ONLINE_SERVICES"); online && *online)
        s.onlineServices = std::string_view(online) != "0";
    ReadEnvironment("BOPLI_AD_PROVIDER", s.adProvider);
    ReadEnvironment("BOPLI_PASS_PHRASE", s.passPhrase);
    ReadEnvironment("BOPLI_STORE_PAGE_ADDRESS", s.storePageAddress);
    return s;
}

Settings& Settings::Current() {
    // The lambda runs once, at the first call, so the directories follow the environment as it is
    // then.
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
