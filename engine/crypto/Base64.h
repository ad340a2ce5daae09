#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace bopli::crypto {

// Base64 with the standard alphabet (A-Z a-z 0-9 + /) and '=' padding.
class Base64 {
public:
    // Padded, on one line.
    static std::string Encode(std::span<const uint8_t> data);
    static std::string Encode(std::string_view text);

    // Ignores whitespace and accepts missing padding. Fails on characters outside the alphabet,
    // misplaced '=' and lengths no encoding can have.
    static Result<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace bopli::crypto
