#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace bopli {

// Helpers shared by the game: encrypted resource texts and number formatting.
//
// An encrypted resource text is Base64 of salt (32 bytes) || IV (32 bytes) || cipher text. The
// key is 32 bytes of PBKDF2-HMAC-SHA1 over the UTF-8 pass phrase and the salt (1000 iterations);
// the cipher is Rijndael with 256-bit block and key, CBC, PKCS#7 padding. The plain text is
// itself Base64 of the payload.
class GameUtils {
public:
    static constexpr int kResourceKeySize = 256;
    static constexpr int kKeyDerivationIterations = 1000;

    // The decrypted text (still Base64 of the payload). keySize is in bits; only 256 is supported.
    static Result<std::string> DecryptStringSync(const std::string& cipherText,
                                                 const std::string& passPhrase, int keySize);
    // The same on a worker thread; `done` runs on the main thread. Several may be in flight.
    static void DecryptString(const std::string& cipherText, const std::string& passPhrase,
                              int keySize, std::function<void(Result<std::string>)> done);
    // Fresh random salt and IV on every call. Throws std::invalid_argument for a keySize other
    // than 256.
    static std::string EncryptString(const std::string& plainText, const std::string& passPhrase,
                                     int keySize);

    // Whole resources: encrypted text to payload bytes and back.
    static Result<std::vector<uint8_t>> DecryptPayload(const std::string& resourceText,
                                                       const std::string& passPhrase);
    static std::string EncryptPayload(const std::vector<uint8_t>& payload,
                                      const std::string& passPhrase);

    // Whole coins with thousands separators: "1.234.567" for Vietnamese ("vi", also "vi-VN"),
    // "1,234,567" (en-US) for any other language.
    static std::string CoinToString(int coin, std::string_view language);
};

}  // namespace bopli
