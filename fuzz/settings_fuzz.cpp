// Fuzz target for the settings file: any file loads or is refused with a reason.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/ScratchFile.h"
#include "game/core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto settings =
        bopli::Settings::Load(bopli::fuzz::WriteScratchFile("settings.json", {data, size}));
    bopli::fuzz::Check(settings.ok() || !settings.error().empty(), "a refusal says why");
    return 0;
}
