#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The primitives the game needs from a crypto library, in plain C++ for builds without one (the
// browser). Each gives the same bytes as OpenSSL's function named beside it.
namespace bopli::crypto::portable {

using Sha1Digest = std::array<uint8_t, 20>;

// EVP_EncodeBlock: padded Base64 of the standard alphabet, on one line.
std::string EncodeBase64(std::span<const uint8_t> data);
// EVP_DecodeBlock on whole groups of four, less the bytes of the padding: empty when a
// character is outside the alphabet, '=' stands anywhere but the end or the length is no
// multiple of four.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view groups);

// SHA1.
Sha1Digest Sha1(std::span<const uint8_t> data);
// HMAC with SHA1.
Sha1Digest HmacSha1(std::span<const uint8_t> key, std::span<const uint8_t> message);
// PKCS5_PBKDF2_HMAC_SHA1, for iterations >= 1.
std::vector<uint8_t> Pbkdf2HmacSha1(std::string_view passphrase, std::span<const uint8_t> salt,
                                    int iterations, std::size_t length);

}  // namespace bopli::crypto::portable
