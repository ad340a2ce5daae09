#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Result.h"

namespace bopli::crypto {

// Rijndael with a 256-bit block and a 256-bit key (Nb = 8, Nk = 8, 14 rounds). This is not AES,
// whose block is 128 bits. Table driven; decryption uses the equivalent inverse cipher.
class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;
    static constexpr std::size_t kKeySize = 32;
    static constexpr int kRounds = 14;

    using Block = std::span<const uint8_t, kBlockSize>;
    using BlockOut = std::span<uint8_t, kBlockSize>;

    explicit Rijndael256(std::span<const uint8_t, kKeySize> key);

    // Single blocks; in and out may be the same memory.
    void EncryptBlock(Block in, BlockOut out) const;
    void DecryptBlock(Block in, BlockOut out) const;

    // CBC with PKCS#7 padding to 32 bytes: the output is 1 to 32 bytes longer than the input.
    std::vector<uint8_t> EncryptCbc(std::span<const uint8_t> plain, Block iv) const;
    // Fails on a length that is not a positive multiple of 32 or on bad padding (wrong key or
    // damaged data).
    Result<std::vector<uint8_t>> DecryptCbc(std::span<const uint8_t> cipher, Block iv) const;

private:
    static constexpr int kScheduleWords = 8 * (kRounds + 1);  // one 8-column key per round

    std::array<uint32_t, kScheduleWords> m_encryptKeys{};
    std::array<uint32_t, kScheduleWords> m_decryptKeys{};
};

}  // namespace bopli::crypto
