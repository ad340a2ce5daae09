/*
 * Ties the game's constants to a value from the build settings.
 */
#include "game/core/GameConstant.h"

#include "game/core/BuildSettings.h"

namespace bopli {

const std::string GameConstant::DECODE_STRING = BOPLI_DECODE_STRING;

}  // namespace bopli
