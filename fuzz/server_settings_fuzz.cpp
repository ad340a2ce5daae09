// Fuzz target for bopli-server's settings file: any file loads or is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/ScratchFile.h"
#include "server/ServerSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bopli::server::ServerSettings settings;
    try {
        settings.ReadFile(bopli::fuzz::WriteScratchFile("server-settings.json", {data, size}));
    } catch (const std::runtime_error& refusal) {
        bopli::fuzz::Check(std::strlen(refusal.what()) > 0, "a refusal says why");
    }
    return 0;
}
