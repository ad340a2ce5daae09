/*
 * Answers GET requests with the JSON object of a file, spliced as text into a fixed envelope. Each
 * GET takes the lock, compares the file's modification time with the one last loaded and parses
 * again only when they differ.
 */
#include "server/ConfigHandler.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/ServerLog.h"

namespace bopli::server {

ConfigHandler::ConfigHandler(std::filesystem::path file) : m_file(std::move(file)) {}

Response ConfigHandler::Handle(const Request& request) {
    if (request.method != "GET")
        return RequestHandler::Error(405, "use GET");
    std::lock_guard lock(m_mutex);
    ReloadIfChanged();
    return Response{200, R"({"status":1,"code":0,"message":"ok","data":)" + m_values + "}"};
}

void ConfigHandler::ReloadIfChanged() {
    std::error_code error;
    const auto changedAt = std::filesystem::last_write_time(m_file, error);
    if (error) {
        if (m_present)
            ServerLog::Info("remote configuration {} is gone: serving no values", m_file.string());
        // Once cleared, the flag forces a load when the file returns, even with its old time, and
        // keeps the log to one line per disappearance.
        m_present = false;
        m_values = "{}";
        return;
    }
    if (m_present && changedAt == m_loadedAt)
        return;
    std::ifstream in(m_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions turns bad text into a discarded value, which is not an object.
    const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
    // Recorded before the check, so a bad file is parsed and logged once per change, not on every
    // request.
    m_present = true;
    m_loadedAt = changedAt;
    if (!values.is_object()) {
        ServerLog::Error(
            "remote configuration {} is not a JSON object: still serving the last "
            "good values",
            m_file.string());
        return;
    }
    m_values = values.dump();
    ServerLog::Info("remote configuration loaded from {} ({} keys)", m_file.string(),
                    values.size());
}

}  // namespace bopli::server
