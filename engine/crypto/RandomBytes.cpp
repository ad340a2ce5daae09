/*
 * Fills a new vector from OpenSSL in a single call, whose int length sets the limit on count.
 */
#include "engine/crypto/RandomBytes.h"

#include <openssl/rand.h>

#include <limits>
#include <stdexcept>

namespace bopli::crypto {

std::vector<uint8_t> RandomBytes(std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::invalid_argument("too many random bytes requested at once");
    }
    std::vector<uint8_t> bytes(count);
    // A count of zero skips the generator and returns an empty vector.
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the random generator failed");
    }
    return bytes;
}

}  // namespace bopli::crypto
