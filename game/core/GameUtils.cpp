/*
 * Encrypts and decrypts resource texts and formats coin amounts. Both directions cut the same
 * layout of salt, IV and cipher text and derive the key through MakeCipher, so a change to one
 * must be matched in the other. The payload methods wrap the string methods in a second Base64
 * layer. Decryption reports bad input through Result, while encryption throws on an unsupported
 * key size.
 */
#include "game/core/GameUtils.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/crypto/Rijndael256.h"

namespace bopli {

namespace {

using crypto::Base64;
using crypto::Rijndael256;

// The key depends on the salt, so the derivation runs anew for each text and its iterations are
// paid on every call.
Rijndael256 MakeCipher(const std::string& passPhrase, std::span<const uint8_t> salt) {
    const std::vector<uint8_t> key = crypto::Pbkdf2HmacSha1(
        passPhrase, salt, GameUtils::kKeyDerivationIterations, Rijndael256::kKeySize);
    return Rijndael256(std::span<const uint8_t, Rijndael256::kKeySize>(key));
}

// Compares just the part before the first '-' or '_', so "vi_VN" matches and "vie" does not. The
// comparison is case-sensitive.
bool IsVietnamese(std::string_view language) {
    const std::string_view primary = language.substr(0, language.find_first_of("-_"));
    return primary == "vi";
}

}  // namespace

Result<std::string> GameUtils::DecryptStringSync(const std::string& cipherText,
                                                 const std::string& passPhrase, int keySize) {
    using R = Result<std::string>;
    if (keySize != kResourceKeySize) {
        return R::Failure(
            fmt::format("unsupported key size {} (only {})", keySize, kResourceKeySize));
    }
    const auto decoded = Base64::Decode(cipherText);
    if (!decoded.ok())
        return R::Failure("encrypted text: " + decoded.error());

    const std::span<const uint8_t> bytes = decoded.value();
    const std::size_t fieldSize = static_cast<std::size_t>(keySize) / 8;
    // With 256 bits this is 2 * 32 + 32 = 96 bytes: salt, IV and one block, since PKCS#7 padding
    // gives even an empty text a full block. The fixed cuts below rely on this check to stay in
    // range.
    const std::size_t minimum = 2 * fieldSize + Rijndael256::kBlockSize;
    if (bytes.size() < minimum) {
        return R::Failure(fmt::format("encrypted text too short: {} bytes, at least {} needed",
                                      bytes.size(), minimum));
    }
    const auto salt = bytes.first(fieldSize);
    const auto iv = bytes.subspan(fieldSize).first<Rijndael256::kBlockSize>();
    const auto plain = MakeCipher(passPhrase, salt).DecryptCbc(bytes.subspan(2 * fieldSize), iv);
    if (!plain.ok())
        return R::Failure("cannot decrypt: " + plain.error());
    return std::string(plain.value().begin(), plain.value().end());
}

void GameUtils::DecryptString(const std::string& cipherText, const std::string& passPhrase,
                              int keySize, std::function<void(Result<std::string>)> done) {
    // The lambda holds copies because the caller's strings may be gone by the time the worker
    // runs.
    Engine::Current().RunInBackground(
        [cipherText, passPhrase, keySize] {
            return DecryptStringSync(cipherText, passPhrase, keySize);
        },
        std::move(done));
}

std::string GameUtils::EncryptString(const std::string& plainText, const std::string& passPhrase,
                                     int keySize) {
    if (keySize != kResourceKeySize) {
        throw std::invalid_argument(
            fmt::format("unsupported key size {} (only {})", keySize, kResourceKeySize));
    }
    const std::size_t fieldSize = static_cast<std::size_t>(keySize) / 8;
    std::vector<uint8_t> bytes = crypto::RandomBytes(2 * fieldSize);  // salt || IV
    const auto salt = std::span<const uint8_t>(bytes).first(fieldSize);
    const auto iv =
        std::span<const uint8_t>(bytes).subspan(fieldSize).first<Rijndael256::kBlockSize>();
    const auto plain =
        std::span(reinterpret_cast<const uint8_t*>(plainText.data()), plainText.size());
    const std::vector<uint8_t> cipher = MakeCipher(passPhrase, salt).EncryptCbc(plain, iv);
    // Appended only after encrypting: the insert may reallocate bytes, which would leave the salt
    // and iv spans dangling.
    bytes.insert(bytes.end(), cipher.begin(), cipher.end());
    return Base64::Encode(bytes);
}

Result<std::vector<uint8_t>> GameUtils::DecryptPayload(const std::string& resourceText,
                                                       const std::string& passPhrase) {
    using R = Result<std::vector<uint8_t>>;
    const auto text = DecryptStringSync(resourceText, passPhrase, kResourceKeySize);
    if (!text.ok())
        return R::Failure(text.error());
    auto payload = Base64::Decode(text.value());
    // A wrong pass phrase can by chance leave valid padding, so this second decoding also serves
    // as a check on the decrypted text.
    if (!payload.ok())
        return R::Failure("decrypted text is not the expected Base64 payload");
    return payload;
}

std::string GameUtils::EncryptPayload(const std::vector<uint8_t>& payload,
                                      const std::string& passPhrase) {
    return EncryptString(Base64::Encode(payload), passPhrase, kResourceKeySize);
}

std::string GameUtils::CoinToString(int coin, std::string_view language) {
    const char separator = IsVietnamese(language) ? '.' : ',';
    const long long value = coin;  // widened so that -INT_MIN fits
    const std::string digits = std::to_string(value < 0 ? -value : value);
    // The sign is kept out of digits so that it does not count towards the groups: -123456 gives
    // "-123,456".
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes where the digits left are a multiple of three: for 1234567 that is
        // before i = 1 and i = 4. The test on i keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(separator);
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace bopli
