/*
 * Derives key bytes from a pass phrase and salt through OpenSSL, or through the portable code on
 * Emscripten builds. The argument checks come before that choice, so both builds refuse the same
 * inputs with the same exceptions.
 */
#include "engine/crypto/Pbkdf2.h"

#include <limits>
#include <stdexcept>

#ifdef __EMSCRIPTEN__
#include "engine/crypto/PortableCrypto.h"
#else
#include <openssl/evp.h>
#endif

namespace bopli::crypto {

std::vector<uint8_t> Pbkdf2HmacSha1(std::string_view passphrase, std::span<const uint8_t> salt,
                                    int iterations, std::size_t length) {
    if (iterations < 1)
        throw std::invalid_argument("PBKDF2 needs at least one iteration");
    // OpenSSL takes these lengths as int; the bound keeps the casts below from changing a value.
    constexpr std::size_t kIntMax = std::numeric_limits<int>::max();
    if (passphrase.size() > kIntMax || salt.size() > kIntMax || length > kIntMax) {
        throw std::invalid_argument("PBKDF2 input or output too large");
    }
#ifdef __EMSCRIPTEN__
    return portable::Pbkdf2HmacSha1(passphrase, salt, iterations, length);
#else
    std::vector<uint8_t> key(length);
    const int ok = PKCS5_PBKDF2_HMAC_SHA1(passphrase.data(), static_cast<int>(passphrase.size()),
                                          salt.data(), static_cast<int>(salt.size()), iterations,
                                          static_cast<int>(length), key.data());
    // OpenSSL returns 1 for success; otherwise the buffer is dropped rather than returned as a
    // key.
    if (ok != 1)
        throw std::runtime_error("PBKDF2 failed in OpenSSL");
    return key;
#endif
}

}  // namespace bopli::crypto
