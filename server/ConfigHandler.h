#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "server/RequestHandler.h"

namespace bopli::server {

// GET /config: the remote configuration, a JSON object the operator keeps in a file of the
// data folder (config.json), read again whenever the file changes. A missing file serves no
// values (the game keeps its defaults); a file that is not a JSON object is logged and the
// last good values stay served. A known key whose value has the wrong type ("50" for a
// number) is logged once per load with its key: the game ignores such a value and keeps its
// default.
class ConfigHandler {
public:
    explicit ConfigHandler(std::filesystem::path file);

    Response Handle(const Request& request);

private:
    void ReloadIfChanged();

    std::filesystem::path m_file;
    std::mutex m_mutex;
    std::filesystem::file_time_type m_loadedAt{};
    bool m_present = false;
    std::string m_values = "{}";
};

}  // namespace bopli::server
