#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Result.h"

namespace bopli {

// Where the game keeps its data and which services it talks to. Read from a JSON file beside
// the resources, then from BOPLI_* environment variables; command-line flags override both.
struct Settings {
    std::filesystem::path dataDirectory;
    std::filesystem::path resourceDirectory;
    std::string leaderboardAddress = "https://localhost:8443";
    // The certificate the leaderboard server is checked against; empty: the system's store.
    // The default is the pair a local bopli-server makes at its first start.
    std::filesystem::path leaderboardCaFile;
    std::string remoteConfigAddress;
    // "desktop" (the game's own advert card), "off", or a scripted part for tests and headless
    // runs: "available", "none", "close-early". Empty: desktop in a window, none headless.
    std::string adProvider;
    // Whether the services that talk to servers (leaderboard, remote configuration, analytics
    // upload) run; BOPLI_ONLINE_SERVICES=0 turns them off. Headless runs keep them off unless
    // a server address was given (serverAddressGiven).
    bool onlineServices = true;
    bool serverAddressGiven = false;  // in the file, the environment or on the command line
    std::string passPhrase;           // never logged
    std::string applicationIdentifier = "com.bopli.game";
    // The game's page, opened on the desktop by the rating popup.
    std::string storePageAddress = "https://github.com/bopli/bopli";

    // Defaults, then the file (none when empty), then the environment. A file that cannot be
    // read, is not a JSON object or holds a member of the wrong type is an error naming it.
    static Result<Settings> Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultDataDirectory();
    static std::filesystem::path DefaultLeaderboardCaFile();

    static Settings& Current();
};

}  // namespace bopli
