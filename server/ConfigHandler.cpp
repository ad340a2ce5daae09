/*
 * Serves the remote configuration file as JSON inside a fixed reply envelope. Each GET checks the
 * file's modification time and reads it again only when that has changed, so edits take effect
 * without a restart. Between changes the reply comes from the cached text in m_values. Type
 * checking only writes to the log: a value of the wrong type is still served.
 */
#include "server/ConfigHandler.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/ServerLog.h"

namespace bopli::server {

namespace {

using nlohmann::json;

enum class ValueType { Integer, Boolean, Text };

// The keys the game reads, by the type it reads them as.
const std::map<std::string, ValueType>& KnownKeys() {
    static const std::map<std::string, ValueType> keys = {
        {"MAP_SORT_ORDER", ValueType::Text},
        {"SHOW_SPECIAL_SHOP", ValueType::Text},
        {"TIME_DELAY_NOTHANKS", ValueType::Integer},
        {"FORCE_PLAY_BEGIN", ValueType::Boolean},
        {"LEVEL_SHOW_POPUP_RATE_US", ValueType::Integer},
        {"LEVEL_SHOW_LUCKY_SPIN", ValueType::Integer},
        {"LEVEL_SHOW_X2_LEVEL_REWARD", ValueType::Integer},
        {"SHOW_ADS_BANNER", ValueType::Boolean},
        {"SHOW_NO_INTERNET", ValueType::Boolean},
        {"TRACKING_AT_LEVEL", ValueType::Integer},
        {"SHOW_NO_INTERNET_AT_LEVEL", ValueType::Integer},
        {"LEVEL_TEST_LIST", ValueType::Text},
    };
    return keys;
}

bool HasType(const json& value, ValueType type) {
    switch (type) {
        case ValueType::Integer:
            // A number written with a fraction, such as 3.0, does not count as an integer.
            return value.is_number_integer();
        case ValueType::Boolean:
            return value.is_boolean();
        case ValueType::Text:
            return value.is_string();
    }
    return false;
}

// The wording completes the phrase "should be ..." in the log message of CheckTypes.
const char* TypeName(ValueType type) {
    switch (type) {
        case ValueType::Integer:
            return "an integer";
        case ValueType::Boolean:
            return "true or false";
        case ValueType::Text:
            return "a text";
    }
    return "";
}

void CheckTypes(const json& values, const std::filesystem::path& file) {
    // A copy, because the names from the test list are added for this check only.
    std::map<std::string, ValueType> expected = KnownKeys();
    // The keys that LEVEL_TEST_LIST names hold level names.
    if (const auto list = values.find("LEVEL_TEST_LIST");
        list != values.end() && list->is_string()) {
        std::string_view names = list->get_ref<const std::string&>();
        while (!names.empty()) {
            // Without a further comma the rest of the text is the name. "A,B" yields "A", leaves
            // "B", then yields "B" and ends.
            const std::size_t comma = std::min(names.find(','), names.size());
            // A listed name that is already a known key keeps its known type. Spaces around names
            // are not trimmed.
            expected.try_emplace(std::string(names.substr(0, comma)), ValueType::Text);
            names.remove_prefix(std::min(comma + 1, names.size()));
        }
    }
    for (const auto& [key, type] : expected) {
        const auto value = values.find(key);
        // A missing key is no error.
        if (value != values.end() && !HasType(*value, type)) {
            ServerLog::Error(
                "remote configuration {}: \"{}\" should be {}, not {}; the game keeps its "
                "default for it",
                file.string(), key, TypeName(type), value->dump());
        }
    }
}

}  // namespace

ConfigHandler::ConfigHandler(std::filesystem::path file) : m_file(std::move(file)) {}

Response ConfigHandler::Handle(const Request& request) {
    if (request.method != "GET")
        return RequestHandler::Error(405, "use GET");
    // Held until the reply is built, as another request could replace m_values meanwhile.
    std::lock_guard lock(m_mutex);
    ReloadIfChanged();
    // m_values is inserted unquoted, so it must always be valid JSON text.
    return Response{200, R"({"status":1,"code":0,"message":"ok","data":)" + m_values + "}"};
}

void ConfigHandler::ReloadIfChanged() {
    std::error_code error;
    const auto changedAt = std::filesystem::last_write_time(m_file, error);
    if (error) {
        // Logged only on the change from present to gone, not at each request.
        if (m_present)
            ServerLog::Info("remote configuration {} is gone: serving no values", m_file.string());
        m_present = false;
        m_values = "{}";
        return;
    }
    // Any different time triggers a reload, including an older one from a restored copy.
    if (m_present && changedAt == m_loadedAt)
        return;
    std::ifstream in(m_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, malformed text gives a discarded value, which fails the object
    // test below.
    const json values = json::parse(text.str(), nullptr, false);
    m_present = true;
    // Stored before the content is judged, so a broken file is reported once and not read again
    // until it changes.
    m_loadedAt = changedAt;
    if (!values.is_object()) {
        ServerLog::Error(
            "remote configuration {} is not a JSON object: still serving the last "
            "good values",
            m_file.string());
        return;
    }
    CheckTypes(values, m_file);
    m_values = values.dump();
    ServerLog::Info("remote configuration loaded from {} ({} keys)", m_file.string(),
                    values.size());
}

}  // namespace bopli::server
