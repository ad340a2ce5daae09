/*
 * Brings the tunable values into MainModel. Awake registers the defaults, Start fetches and
 * activates, and CopyValues then writes the results into MainModel's static fields. Only the
 * component held in `instance` fetches, and until its answer arrives MainModel keeps its initial
 * values.
 */
#include "game/services/RemoteConfig.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "game/core/MainModel.h"
#include "game/core/Settings.h"

namespace bopli {

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

// `part` must not be empty: an empty text is found at every position and erases nothing, so the
// loop would not end.
std::string WithoutAll(std::string text, const std::string& part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

}  // namespace

// The type of each default matters, since the service's getters skip a value of another type: a
// number stored as text here would read as 0 through GetInt.
nlohmann::json RemoteConfig::Defaults() {
    return {
        {KEY_MAP_SORT_ORDER, ""},           {KEY_SHOW_SPECIAL_SHOP, ""},
        {KEY_TIME_DELAY_NOTHANKS, 2},       {KEY_FORCE_PLAY_BEGIN, true},
        {KEY_SHOW_POPUP_RATE_US, -1},       {KEY_SHOW_LUCKY_SPIN, 5},
        {KEY_SHOW_X2_LEVEL_REWARD, 5},      {KEY_SHOW_ADS_BANNER, false},
        {KEY_SHOW_NO_INTERNET, true},       {KEY_TRACKING_AT_LEVEL, 101},
        {KEY_SHOW_NO_INTERNET_AT_LEVEL, 5}, {KEY_LEVEL_TEST_LIST, ""},
    };
}

void RemoteConfig::Awake() {
    Engine::Current().scenes().DontDestroyOnLoad(gameObject());
    if (!instance)
        instance = this;
    // Must happen before Start, because values missing from the answer are looked up in these
    // defaults.
    m_service->SetDefaults(Defaults());
}

void RemoteConfig::OnDestroy() {
    // A later copy being destroyed must not clear the pointer to the first one.
    if (instance == this)
        instance = nullptr;
}

void RemoteConfig::Start() {
    // With the online services off (checks and tools) the run keeps the initial values.
    if (instance != this || !Settings::Current().onlineServices)
        return;
    // The continuations run on the main thread; the copy waits for a component still there.
    m_service->Fetch([self = ObjectRef(&gameObject()), service = m_service](bool) {
        // Activation follows a failed fetch as well, so CopyValues still runs and reads the
        // defaults. The captured shared pointer keeps the service alive through both steps, even
        // if the component is destroyed meanwhile.
        service->Activate([self, service](bool) {
            if (self)
                CopyValues(*service);
        });
    });
}

std::vector<std::string> RemoteConfig::ParseList(const std::string& text) {
    std::vector<std::string> pieces;
    if (IsBlank(text))
        return pieces;
    std::size_t start = 0;
    // Each pass stores the text before a comma, and the remainder is added after the loop. "a,,b"
    // gives "a", "" and "b", and "a," gives "a" and "".
    for (std::size_t comma = text.find(','); comma != std::string::npos;
         start = comma + 1, comma = text.find(',', start))
        pieces.push_back(text.substr(start, comma - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

void RemoteConfig::CopyValues(const RemoteConfigService& service) {
    MainModel::timeDelayNothanks = service.GetInt(KEY_TIME_DELAY_NOTHANKS);
    MainModel::forcePlayBegin = service.GetBool(KEY_FORCE_PLAY_BEGIN);
    MainModel::levelShowPopupRateUs = service.GetInt(KEY_SHOW_POPUP_RATE_US);
    MainModel::levelShowLuckySpin = service.GetInt(KEY_SHOW_LUCKY_SPIN);
    MainModel::levelShowX2Reward = service.GetInt(KEY_SHOW_X2_LEVEL_REWARD);
    MainModel::showAdBanner = service.GetBool(KEY_SHOW_ADS_BANNER);
    MainModel::showNoInternet = service.GetBool(KEY_SHOW_NO_INTERNET);
    MainModel::trackingAtLevel = service.GetInt(KEY_TRACKING_AT_LEVEL);
    MainModel::showNoInternetAtLevel = service.GetInt(KEY_SHOW_NO_INTERNET_AT_LEVEL);

    MainModel::mapSortOrder = ParseList(service.GetString(KEY_MAP_SORT_ORDER));
    MainModel::FindNextBossLevel({});
    MainModel::levelsSpecialShop = ParseList(service.GetString(KEY_SHOW_SPECIAL_SHOP));

    // A name listed twice takes its last value.
    MainModel::testLevels.clear();
    // Every listed name is itself a key to look up. With the list "LEVEL_TEST_A,LEVEL_TEST_B" and
    // a value for the first only, testLevels gets the single entry "A". Pieces are not trimmed, so
    // a space after a comma becomes part of the key.
    for (const std::string& name : ParseList(service.GetString(KEY_LEVEL_TEST_LIST))) {
        const std::string level = service.GetString(name);
        if (!IsBlank(level))
            MainModel::testLevels[WithoutAll(name, kTestLevelPrefix)] = level;
    }
}

}  // namespace bopli
