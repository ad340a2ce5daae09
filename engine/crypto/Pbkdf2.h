#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace bopli::crypto {

// PBKDF2 with HMAC-SHA1 (RFC 8018): `length` key bytes from the pass phrase bytes and the salt.
// Throws std::invalid_argument for iterations < 1 and std::runtime_error if OpenSSL fails.
std::vector<uint8_t> Pbkdf2HmacSha1(std::string_view passphrase, std::span<const uint8_t> salt,
                                    int iterations, std::size_t length);

}  // namespace bopli::crypto
