#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/RemoteConfigService.h"

namespace bopli {

// Registers the defaults of the tunable values, fetches them once per run, and copies them
// into MainModel once they are activated (the defaults when nothing arrived). Lives on an
// object that survives scene changes.
class RemoteConfig : public Component {
public:
    static constexpr const char* KEY_MAP_SORT_ORDER = "MAP_SORT_ORDER";
    static constexpr const char* KEY_SHOW_SPECIAL_SHOP = "SHOW_SPECIAL_SHOP";
    static constexpr const char* KEY_TIME_DELAY_NOTHANKS = "TIME_DELAY_NOTHANKS";
    static constexpr const char* KEY_FORCE_PLAY_BEGIN = "FORCE_PLAY_BEGIN";
    static constexpr const char* KEY_SHOW_POPUP_RATE_US = "LEVEL_SHOW_POPUP_RATE_US";
    static constexpr const char* KEY_SHOW_LUCKY_SPIN = "LEVEL_SHOW_LUCKY_SPIN";
    static constexpr const char* KEY_SHOW_X2_LEVEL_REWARD = "LEVEL_SHOW_X2_LEVEL_REWARD";
    static constexpr const char* KEY_SHOW_ADS_BANNER = "SHOW_ADS_BANNER";
    static constexpr const char* KEY_SHOW_NO_INTERNET = "SHOW_NO_INTERNET";
    static constexpr const char* KEY_TRACKING_AT_LEVEL = "TRACKING_AT_LEVEL";
    static constexpr const char* KEY_SHOW_NO_INTERNET_AT_LEVEL = "SHOW_NO_INTERNET_AT_LEVEL";
    static constexpr const char* KEY_LEVEL_TEST_LIST = "LEVEL_TEST_LIST";
    static constexpr const char* kTestLevelPrefix = "LEVEL_TEST_";

    // The first one of the run; a loading scene opened again makes no second copy.
    static inline RemoteConfig* instance = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The defaults registered with the service.
    static nlohmann::json Defaults();
    // Copies the service's values into MainModel, in their order.
    static void CopyValues(const RemoteConfigService& service);
    // A comma-separated list: blank text is the empty list; otherwise every piece, untrimmed,
    // empty pieces included.
    static std::vector<std::string> ParseList(const std::string& text);

    RemoteConfigService& service() { return *m_service; }

private:
    std::shared_ptr<RemoteConfigService> m_service = std::make_shared<RemoteConfigService>();
};

}  // namespace bopli
