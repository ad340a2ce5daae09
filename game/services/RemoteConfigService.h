#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace bopli {

// The remote-configuration client: defaults registered by the game, values fetched from
// bopli-server's GET /config, and the activated values the game reads. A key the server does
// not send, or sends with another type, reads as its default; a key without a default reads
// as "", 0 or false.
class RemoteConfigService : public std::enable_shared_from_this<RemoteConfigService> {
public:
    void SetDefaults(nlohmann::json defaults) { m_defaults = std::move(defaults); }
    // Asks the server, always (no cache); `done` runs on the main thread with whether values
    // arrived, unless the service is gone by then. The service must be owned by a shared_ptr.
    void Fetch(std::function<void(bool)> done);
    // The fetched values become the ones read; `done` runs with whether there were any.
    void Activate(const std::function<void(bool)>& done);
    // What a fetch received: the object of keys and values.
    void Receive(nlohmann::json values);
    // The values an answer of GET /config carries: the object under "data" of a JSON object
    // sent with status 200; none for any other answer.
    static std::optional<nlohmann::json> ParseAnswer(long status, const std::string& body);

    std::string GetString(const std::string& key) const;
    std::int64_t GetInt(const std::string& key) const;
    bool GetBool(const std::string& key) const;

private:
    // The activated value, else the default, else null.
    using Is = bool (nlohmann::json::*)() const noexcept;
    const nlohmann::json* Find(const std::string& key, Is is) const;

    nlohmann::json m_defaults = nlohmann::json::object();
    nlohmann::json m_fetched;
    nlohmann::json m_active = nlohmann::json::object();
};

}  // namespace bopli
