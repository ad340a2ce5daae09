// Fuzz target for the saved progress read back from the store: whatever values of whatever type
// the store holds under the progress keys, the model loads sound values, and saving them and
// loading again gives the same values without a warning.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "fuzz/support/Fuzzing.h"
#include "game/core/GameConstant.h"
#include "game/core/MainModel.h"

namespace {

using bopli::GameConstant;
using bopli::MainModel;

// The position in this list is part of the input format: reordering or adding keys changes which
// key a saved input writes to.
constexpr const char* kKeys[] = {
    GameConstant::PLAYER_PREF_MAP_LEVEL,     GameConstant::PLAYER_PREF_CURRENT_SKIN,
    GameConstant::PLAYER_PREF_UNLOCK_SKINS,  GameConstant::PLAYER_PREF_USER_HEART,
    GameConstant::PLAYER_PREF_USER_COIN,     GameConstant::PLAYER_PREF_SPIN_QUANTITY,
    GameConstant::PLAYER_PREF_KEY_QUANTITY,  GameConstant::PLAYER_PREF_PREV_MAP_BOSS,
    GameConstant::PLAYER_PREF_NEXT_MAP_BOSS, GameConstant::PLAYER_PREF_NEXT_BOSS_NAME,
};

// Lines of "KEY-INDEX TYPE VALUE": type i, f or s; the value is the rest of the line.
void Store(std::string_view input, bopli::KeyValueStore& store) {
    while (!input.empty()) {
        // Without a newline find gives npos, and the minimum turns that into the rest of the
        // input.
        const std::size_t end = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, end);
        // Skips the newline too; the clamp covers a last line without one, where end + 1 would
        // pass the end.
        input.remove_prefix(std::min(end + 1, input.size()));
        if (line.size() < 2)
            continue;
        // Any byte picks a key: '2' is 50, and 50 % 10 keys gives the first. The cast makes the
        // pick the same whether char is signed or not.
        const char* key = kKeys[static_cast<unsigned char>(line[0]) % std::size(kKeys)];
        const std::string value(line.substr(2));
        switch (line[1]) {
            case 'i':
                // Text without digits stores 0, and a number too big for int wraps: 4294967297
                // stores 1.
                store.SetInt(key, static_cast<int>(std::strtoll(value.c_str(), nullptr, 10)));
                break;
            case 'f':
                // strtof also reads "nan" and "inf", so floats that are not finite reach the load
                // as well.
                store.SetFloat(key, std::strtof(value.c_str(), nullptr));
                break;
            // Any type byte other than i and f stores text, even under a key that holds a number.
            default:
                store.SetString(key, value);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using bopli::fuzz::Check;
    // A new store for each input keeps the keys of the former input out of this one.
    bopli::Preferences::Use(bopli::KeyValueStore::InMemory());
    Store(bopli::fuzz::AsText(data, size), bopli::Preferences::Store());
    // The model's values are static and outlast an input, so they are reset before the load.
    MainModel::ResetToDefaults();
    MainModel::LoadUserInfo();
    const int mapLevel = MainModel::GetMapLevel();
    Check(mapLevel >= 0, "the map level is 0 or more");
    Check(MainModel::currentSkin >= 1 && MainModel::currentSkin <= MainModel::kSkinCount,
          "the skin is a skin");
    Check(!MainModel::unlockSkins.empty(), "some skin is unlocked");
    for (int skin : MainModel::unlockSkins)
        Check(skin >= 1 && skin <= MainModel::kSkinCount, "unlocked skins are skins");
    Check(MainModel::totalCoin >= 0 && MainModel::totalHeart >= 0 && MainModel::spinQuatity >= 0 &&
              MainModel::keyQuantity >= 0,
          "amounts are 0 or more");
    Check(MainModel::nexMapBoss >= -1 && MainModel::lastMapBoss >= 0, "boss markers are levels");

    // These are copies, because the second load writes over the model's own values.
    const auto skins = MainModel::unlockSkins;
    const int coins = MainModel::totalCoin;
    const std::string boss = MainModel::nextBossName;
    MainModel::SaveAllInfo();
    int warnings = 0;
    // Counting starts only now: the first load may warn about the arbitrary values, the reload of
    // saved ones may not.
    bopli::Log::SetSink([&](bopli::LogLevel level, std::string_view) {
        warnings += level == bopli::LogLevel::Warning;
    });
    MainModel::LoadUserInfo();
    // The counting sink refers to a local variable, so it must be replaced before this function
    // returns.
    bopli::Log::SetSink([](bopli::LogLevel, std::string_view) {});
    Check(warnings == 0, "saved progress reads back without a warning");
    Check(MainModel::unlockSkins == skins && MainModel::totalCoin == coins &&
              MainModel::nextBossName == boss,
          "saved progress reads back the same");
    return 0;
}
