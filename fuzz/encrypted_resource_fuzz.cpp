// Fuzz target for encrypted resources: Base64 text, then the cipher text it carries. Whatever
// decodes encodes back to text that decodes the same, and a payload that decrypts survives
// encryption and decryption.
#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/Seeds.h"
#include "game/core/GameUtils.h"

namespace {

const std::string kPassPhrase = "fuzz pass phrase";

}  // namespace

// Cipher text made with the random salt and IV of a real encryption cannot be written by hand.
std::vector<bopli::fuzz::Seed> bopli::fuzz::Seeds() {
    std::vector<Seed> seeds;
    for (const std::string& payload :
         {std::string(), std::string("{\"coins\": 120}"), std::string(100, 'x')}) {
        const std::string text =
            GameUtils::EncryptPayload({payload.begin(), payload.end()}, kPassPhrase);
        seeds.push_back(
            {fmt::format("payload-{}.txt", payload.size()), {text.begin(), text.end()}});
    }
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using bopli::GameUtils;
    using bopli::crypto::Base64;
    using bopli::fuzz::Check;
    const std::string text(bopli::fuzz::AsText(data, size));

    const auto decoded = Base64::Decode(text);
    if (decoded.ok()) {
        const auto again = Base64::Decode(Base64::Encode(decoded.value()));
        Check(again.ok() && again.value() == decoded.value(), "Base64 survives a round trip");
    }

    const auto payload = GameUtils::DecryptPayload(text, kPassPhrase);
    if (payload.ok()) {
        const auto again = GameUtils::DecryptPayload(
            GameUtils::EncryptPayload(payload.value(), kPassPhrase), kPassPhrase);
        Check(again.ok() && again.value() == payload.value(), "a payload survives a round trip");
    }
    return 0;
}
