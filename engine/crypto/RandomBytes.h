#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bopli::crypto {

// Bytes from a cryptographically secure generator (OpenSSL's; the browser's in the web build).
// Throws std::runtime_error when the generator cannot deliver them (never falls back to weaker
// bytes).
std::vector<uint8_t> RandomBytes(std::size_t count);

}  // namespace bopli::crypto
