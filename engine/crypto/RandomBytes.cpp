/*
 * Fills a buffer of the requested size from the platform's secure generator, chosen at compile
 * time, and returns it only when every byte was delivered.
 */
#include "engine/crypto/RandomBytes.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#ifdef __EMSCRIPTEN__
#include <unistd.h>  // getentropy: the browser's crypto.getRandomValues
#else
#include <openssl/rand.h>
#endif

namespace bopli::crypto {

std::vector<uint8_t> RandomBytes(std::size_t count) {
    // RAND_bytes takes its length as an int, which a larger count would not fit.
    if (count > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::invalid_argument("too many random bytes requested at once");
    }
    std::vector<uint8_t> bytes(count);
#ifdef __EMSCRIPTEN__
    // getentropy refuses more than 256 bytes per call, so 600 bytes are drawn as 256, 256 and 88.
    constexpr std::size_t kMostPerCall = 256;
    for (std::size_t at = 0; at < count; at += kMostPerCall) {
        if (getentropy(bytes.data() + at, std::min(kMostPerCall, count - at)) != 0)
            throw std::runtime_error("the random generator failed");
    }
#else
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the random generator failed");
    }
#endif
    return bytes;
}

}  // namespace bopli::crypto
