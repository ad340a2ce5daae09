/*
 * Gathers the fixed texts and numbers that separate parts of the game must agree on, so that a
 * writer and a reader of the same key, tag or clip use one spelling. The texts are identifiers
 * matched by content, apart from the advert message and the pass phrase. They are plain character
 * pointers: comparing two of them with == compares addresses, so one side has to be a std::string
 * or std::string_view. The constants are independent of each other, and changing one adjusts no
 * other.
 */
#pragma once

#include "game/core/BuildSettings.h"

namespace bopli {

// The game's string constants: store keys, clip names, tags, animation names and advert
// placements, plus a few shared numbers.
struct GameConstant {
    // Pass phrase of the encrypted resources; a build setting.
    static constexpr const char* DECODE_STRING = BOPLI_DECODE_STRING;

    // CompleteLevel multiplies the coins collected in the level by this before adding them to the
    // total: 12 coins become 60. The level result keeps the plain 12, so code that shows the gain
    // from it has to apply the ratio itself.
    static constexpr int COIN_RATIO = 5;
    static constexpr int BONUS_HEART_ADS = 1;
    // The number in the placement id "ads-coins-500" is separate text and does not follow a change
    // of this value.
    static constexpr int BONUS_COIN_ADS = 500;
    static constexpr const char* MESSAGE_NO_ADS = "No Video ads are available at the moment";

    // Key-value store keys.
    static constexpr const char* PLAYER_PREF_MAP_LEVEL = "map-level";
    // A key's text is the address of the value saved under it. Changing the text leaves the old
    // value behind under the old key, and giving two constants the same text would make them share
    // one value.
    static constexpr const char* PLAYER_PREF_CURRENT_SKIN = "current-skin";
    static constexpr const char* PLAYER_PREF_UNLOCK_SKINS = "unlock-skins";
    static constexpr const char* PLAYER_PREF_USER_HEART = "user-heart";
    static constexpr const char* PLAYER_PREF_USER_COIN = "user-coin";
    static constexpr const char* PLAYER_PREF_SPIN_QUANTITY = "spin-quantity";
    static constexpr const char* PLAYER_PREF_KEY_QUANTITY = "key-quantity";
    static constexpr const char* PLAYER_PREF_PREV_MAP_BOSS = "prev-map-boss";
    static constexpr const char* PLAYER_PREF_NEXT_MAP_BOSS = "next-map-boss";
    static constexpr const char* PLAYER_PREF_NEXT_BOSS_NAME = "next-boss-name";
    static constexpr const char* PLAYER_PREF_MUSIC = "music-setting";
    static constexpr const char* PLAYER_PREF_SOUND = "sound-setting";
    static constexpr const char* PLAYER_PREF_LUCKY_SPIN_START_TIME = "lucky-spin-start-time";
    // Stored apart from the start time above; writing one of the two keys leaves the other as it
    // was.
    static constexpr const char* PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME =
        "lucky-spin-countdown-time";

    // Object tags.
    static constexpr const char* TAG_PLAYER = "Player";
    // Case counts when texts are compared: the tags from here on are lower case, while the
    // player's begins with a capital.
    static constexpr const char* TAG_GROUND = "ground";
    static constexpr const char* TAG_WALL = "wall";
    static constexpr const char* TAG_CLOUD = "cloud";
    static constexpr const char* TAG_PRESS = "press";
    static constexpr const char* TAG_ELEVATOR = "elevator";
    // LevelReady counts the objects with this tag to set the level's remaining points, so a star
    // without it is left out of the total.
    static constexpr const char* TAG_STAR = "star";
    static constexpr const char* TAG_COIN = "coin";
    static constexpr const char* TAG_MAGNET = "magnet";
    static constexpr const char* TAG_BULLET = "bullet";
    static constexpr const char* TAG_MIRROR = "mirror";
    static constexpr const char* TAG_LASER_RECEIVER = "laser-receiver";
    static constexpr const char* TAG_MONSTER_MOVE_GROUND = "monster-move-ground";
    static constexpr const char* TAG_OBJECT_BOX = "object-box";

    // Ball animations.
    static constexpr const char* PLAYER_ANIMATION_IDLE_IN_GAME = "1_idle_ingame";
    // The leading digit is part of the name and not an index: two names begin with 1, and 5 and 6
    // do not occur.
    static constexpr const char* PLAYER_ANIMATION_HURT = "2_hurt";
    static constexpr const char* PLAYER_ANIMATION_LAUGH = "3_laugh";
    static constexpr const char* PLAYER_ANIMATION_IDLE_IN_HOME = "1_idle_inhome";
    static constexpr const char* PLAYER_ANIMATION_SAD = "4_sad";
    static constexpr const char* PLAYER_ANIMATION_GET_ADS1 = "7_getads1";
    static constexpr const char* PLAYER_ANIMATION_GET_ADS2 = "8_getads2";
    static constexpr const char* PLAYER_ANIMATION_LIKE = "9_like";
    // The two hand names carry no number, so code cannot rely on a digit being there.
    static constexpr const char* PLAYER_ANIMATION_RIGHT_HAND = "tayphai";
    static constexpr const char* PLAYER_ANIMATION_LEFT_HAND = "taytrai";

    // Clips.
    static constexpr const char* AUDIO_MUSIC_HOME = "music-main";
    // The level music, one loop per world (World.h).
    static constexpr const char* AUDIO_MUSIC_MEADOW = "music-meadow";
    // Each world's loop has a clip name of its own, so a new world with its own music needs
    // another constant here.
    static constexpr const char* AUDIO_MUSIC_CANYON = "music-canyon";
    static constexpr const char* AUDIO_MUSIC_SNOW = "music-snow";
    static constexpr const char* AUDIO_MUSIC_CAVES = "music-caves";
    static constexpr const char* AUDIO_MUSIC_CASTLE = "music-castle";
    static constexpr const char* AUDIO_CLICK = "click";
    static constexpr const char* AUDIO_OBJECT_BULLET = "object-bullet";
    static constexpr const char* AUDIO_OBJECT_DOOR_SWITCH = "object-door-switch";
    static constexpr const char* AUDIO_OBJECT_SWITCH = "object-switch";
    static constexpr const char* AUDIO_OBJECT_CLOUD_IN = "object-cloud-in";
    static constexpr const char* AUDIO_OBJECT_CLOUD_OUT = "object-cloud-out";
    // The clip's text is not always the constant's name in lower case: this one ends in "loxo",
    // and "ball-dead" and "collect-item" below differ as well. Look clips up through the constant
    // and do not build the text from its name.
    static constexpr const char* AUDIO_OBJECT_SPRINGS = "object-loxo";
    static constexpr const char* AUDIO_OBJECT_SAVE_BALL = "object-save-ball";
    static constexpr const char* AUDIO_OBJECT_ENEMI_SHOOT = "object-enemi-shoot";
    static constexpr const char* AUDIO_BALL_HURT = "ball-hurt";
    static constexpr const char* AUDIO_OBJECT_ELEVATOR = "object-elevator";
    static constexpr const char* AUDIO_OBJECT_BALL_DEAD = "ball-dead";
    static constexpr const char* AUDIO_EAT_ITEM = "collect-item";
    static constexpr const char* AUDIO_OBJECT_SWITCH_PRESS = "object-switch-press";
    // Written with an underscore, where the other clip names of several words use hyphens; the
    // text must match the clip exactly.
    static constexpr const char* AUDIO_HOME_OPEN = "home_open";
    static constexpr const char* AUDIO_HOME_WHEEL = "home-wheel";
    static constexpr const char* AUDIO_BALL_COMPLETE = "ball-complete";
    static constexpr const char* AUDIO_OBJECT_CHECK_POINT = "object-check-point";
    static constexpr const char* AUDIO_BALL_JUMP = "ball-jump";
    // Begins with the whole of "ball-hurt", as "object-switch-press" does with "object-switch", so
    // clips must be matched by their full name and not by prefix.
    static constexpr const char* AUDIO_BALL_HURT_ENEMI = "ball-hurt-enemi";
    static constexpr const char* AUDIO_BALL_HELP = "ball-help";
    static constexpr const char* AUDIO_EAT_COIN = "collect-coin";
    static constexpr const char* AUDIO_VICTORY = "victory";
    static constexpr const char* AUDIO_RAIN_COIN = "rain-coin";
    // The same text as TAG_MAGNET, but a clip and not a tag; the two can change independently.
    static constexpr const char* AUDIO_MAGNET = "magnet";
    static constexpr const char* AUDIO_GAMEOVER = "gameover";
    static constexpr const char* AUDIO_BONUS_HEART = "bonus-heart";
    static constexpr const char* AUDIO_SPIN_START = "spin-start";
    static constexpr const char* AUDIO_SPIN_WIN = "spin-win";
    static constexpr const char* AUDIO_OBJECT_MACE = "object-mace";

    // Rewarded advert placements.
    static constexpr const char* ADS_HEART = "ads-heart";
    // Placements for similar rewards have different ids: "ads-heart", "ads-game-heart" and
    // "ads-heart-only" are three separate placements, so take care to pass the one that belongs to
    // the place of the offer.
    static constexpr const char* ADS_COINS_500 = "ads-coins-500";
    static constexpr const char* ADS_DAILY_REWARD_X2 = "ads-coins-daily-x2";
    static constexpr const char* ADS_TRY_SKIN = "ads-try-skin";
    static constexpr const char* ADS_GET_SKIN = "ads-get-skin";
    static constexpr const char* ADS_RIVIVE = "ads-rivive";
    static constexpr const char* ADS_SKIP_LEVEL = "ads-skip-level";
    static constexpr const char* ADS_X2_LEVEL_REWARD = "ads-x2-level-reward";
    static constexpr const char* ADS_GAME_HEART = "ads-game-heart";
    static constexpr const char* ADS_GAME_COIN = "ads-game-coin";
    static constexpr const char* ADS_GAME_MAGNET = "ads-game-magnet";
    static constexpr const char* ADS_GAME_BOOST_DAMAGE = "ads-game-boost-damage";
    static constexpr const char* ADS_GAME_BOOST_HEALTH = "ads-game-boost-health";
    static constexpr const char* ADS_GAME_TRY_SKIN = "ads-game-try-skin";
    static constexpr const char* ADS_LUCKY_SPIN = "ads-lucky-spin";
    static constexpr const char* ADS_HEART_ONLY = "ads-heart-only";
    static constexpr const char* ADS_COIN_ONLY = "ads-coin-only";
    static constexpr const char* ADS_COIN_HEART = "ads-coin-heart";
    static constexpr const char* ADS_GET_KEY_TREASURE = "ads-get-key-treasure";
    static constexpr const char* ADS_SPECIAL_SHOP_BUY_SKIN = "ads-special-shop-buy-skin";
    static constexpr const char* ADS_SPECIAL_SHOP_BUY_COIN = "ads-special-shop-buy-coin";
};

}  // namespace bopli
