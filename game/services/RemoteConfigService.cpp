/*
 * Fetches configuration values and serves them by key and type, falling back to the registered
 * defaults. Values pass through two stages: Fetch validates the answer and parks it in m_fetched
 * through Receive, and Activate moves it to m_active, where the getters see it. A fetch alone
 * therefore changes nothing the game reads.
 */
#include "game/services/RemoteConfigService.h"

#include "engine/core/Log.h"
#include "engine/net/WebClient.h"
#include "game/core/Settings.h"

namespace bopli {

void RemoteConfigService::Fetch(std::function<void(bool)> done) {
    const Settings& settings = Settings::Current();
    const std::string& base = settings.remoteConfigAddress.empty() ? settings.leaderboardAddress
                                                                   : settings.remoteConfigAddress;
    WebRequest request;
    request.url = base + "/config?package_name=" +
                  WebClient::EscapeQueryValue(settings.applicationIdentifier);
    request.caFile = settings.leaderboardCaFile;
    // Only a weak reference is held, so a pending request does not keep the service alive.
    WebClient::Send(std::move(request), [self = weak_from_this(),
                                         done = std::move(done)](WebResponse response) {
        const std::shared_ptr<RemoteConfigService> service = self.lock();
        if (!service)
            return;
        std::optional<nlohmann::json> values =
            response.received ? ParseAnswer(response.status, response.body) : std::nullopt;
        const bool ok = values.has_value();
        if (ok)
            service->Receive(std::move(*values));
        else
            Log::Warning(
                "=========Remote Config - fetch failed::{}",
                response.received ? "HTTP " + std::to_string(response.status) : response.error);
        // Called after Receive, so the callback can call Activate straight away.
        done(ok);
    });
}

std::optional<nlohmann::json> RemoteConfigService::ParseAnswer(long status,
                                                               const std::string& body) {
    if (status != 200)
        return std::nullopt;
    nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    // Also covers text that failed to parse, since a discarded value is not an object.
    if (!answer.is_object())
        return std::nullopt;
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_object())
        return std::nullopt;
    return std::move(*data);
}

void RemoteConfigService::Receive(nlohmann::json values) {
    m_fetched = std::move(values);
}

void RemoteConfigService::Activate(const std::function<void(bool)>& done) {
    const bool any = m_fetched.is_object();
    // Replaces the whole active set without merging: a key missing from the new values goes back
    // to its default.
    if (any)
        m_active = std::move(m_fetched);
    // Each fetch is activated once; calling again without a new one reports false and keeps the
    // active values.
    m_fetched = nullptr;
    done(any);
}

// The type test is part of the search, so a mistyped active value does not hide the default: if a
// key is sent as 1 and its default is true, GetBool skips the 1 and returns true. The pointer
// refers into the stored objects and lasts only until they are replaced.
const nlohmann::json* RemoteConfigService::Find(const std::string& key, Is is) const {
    for (const nlohmann::json* values : {&m_active, &m_defaults}) {
        const auto it = values->find(key);
        if (it != values->end() && ((*it).*is)())
            return &*it;
    }
    return nullptr;
}

std::string RemoteConfigService::GetString(const std::string& key) const {
    const nlohmann::json* value = Find(key, &nlohmann::json::is_string);
    return value ? value->get<std::string>() : std::string();
}

std::int64_t RemoteConfigService::GetInt(const std::string& key) const {
    const nlohmann::json* value = Find(key, &nlohmann::json::is_number_integer);
    return value ? value->get<std::int64_t>() : 0;
}

bool RemoteConfigService::GetBool(const std::string& key) const {
    const nlohmann::json* value = Find(key, &nlohmann::json::is_boolean);
    return value && value->get<bool>();
}

}  // namespace bopli
