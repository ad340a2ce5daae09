// Fuzz target for the settings file: any file loads, falling back to the defaults.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/ScratchFile.h"
#include "game/core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bopli::Settings::Load(bopli::fuzz::WriteScratchFile("settings.json", {data, size}));
    return 0;
}
