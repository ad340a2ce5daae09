/*
 * Encrypts and decrypts 32-byte blocks, and whole messages in CBC mode, by table lookups. The
 * constructor expands the key into two schedules, one per direction, which the const methods
 * afterwards only read. A block goes through Transform, which loads it into eight column words,
 * runs the rounds with the tables of its direction and stores the result. The CBC methods add
 * padding and chaining around those single-block calls.
 */
#include "engine/crypto/Rijndael256.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/crypto/RijndaelTables.h"

namespace bopli::crypto {

namespace {

constexpr int kColumns = 8;
// With eight columns ShiftRows moves rows 1, 2 and 3 left by 1, 3 and 4 columns (not 1, 2, 3).
constexpr int kShift1 = 1;
constexpr int kShift2 = 3;
constexpr int kShift3 = 4;

const RijndaelTables& kTables = kRijndaelTables;

// Row 0 goes into the low byte, as the tables expect, whatever the byte order of the machine:
// bytes 01 02 03 04 become 0x04030201.
uint32_t LoadColumn(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void StoreColumn(uint32_t w, uint8_t* p) {
    p[0] = static_cast<uint8_t>(w);
    p[1] = static_cast<uint8_t>(w >> 8);
    p[2] = static_cast<uint8_t>(w >> 16);
    p[3] = static_cast<uint8_t>(w >> 24);
}

// Inlined, the shift is a constant: the sanitized build keeps no shift check in the rounds.
[[gnu::always_inline]] inline uint8_t Row(uint32_t w, int row) {
    return static_cast<uint8_t>(w >> (8 * row));
}

uint32_t SubWord(uint32_t w) {
    return uint32_t{kTables.sbox[Row(w, 0)]} | uint32_t{kTables.sbox[Row(w, 1)]} << 8 |
           uint32_t{kTables.sbox[Row(w, 2)]} << 16 | uint32_t{kTables.sbox[Row(w, 3)]} << 24;
}

// InvMixColumns of one column: dec[r][sbox[x]] is InvMixColumns of x standing in row r.
uint32_t InvMixColumn(uint32_t w) {
    return kTables.dec[0][kTables.sbox[Row(w, 0)]] ^ kTables.dec[1][kTables.sbox[Row(w, 1)]] ^
           kTables.dec[2][kTables.sbox[Row(w, 2)]] ^ kTables.dec[3][kTables.sbox[Row(w, 3)]];
}

using State = std::array<uint32_t, kColumns>;

// Column j takes row r from column j + shift(r) (ShiftRows) or j - shift(r) (InvShiftRows).
template <bool forward>
constexpr int Source(int j, int shift) {
    // Adding kColumns before subtracting keeps the left operand of % from going negative: for j =
    // 0 and shift 3 the inverse reads column (0 + 8 - 3) % 8 = 5.
    return (forward ? j + shift : j + kColumns - shift) % kColumns;
}

// One full round: table lookups for SubBytes, (Inv)ShiftRows and (Inv)MixColumns, then the round
// key. Written so that the compiler keeps both states in registers.
template <bool forward>
[[gnu::always_inline]] inline void Round(const std::array<std::array<uint32_t, 256>, 4>& table,
                                         const State& in, const uint32_t* roundKey, State& out) {
#pragma GCC unroll 8
    for (int j = 0; j < kColumns; ++j) {
        out[j] = table[0][Row(in[j], 0)] ^ table[1][Row(in[Source<forward>(j, kShift1)], 1)] ^
                 table[2][Row(in[Source<forward>(j, kShift2)], 2)] ^
                 table[3][Row(in[Source<forward>(j, kShift3)], 3)] ^ roundKey[j];
    }
}

// The last round: byte substitution and (Inv)ShiftRows without mixing.
template <bool forward>
[[gnu::always_inline]] inline void FinalRound(const std::array<uint8_t, 256>& box, const State& in,
                                              const uint32_t* roundKey, uint8_t* out) {
#pragma GCC unroll 8
    for (int j = 0; j < kColumns; ++j) {
        const uint32_t w = uint32_t{box[Row(in[j], 0)]} |
                           uint32_t{box[Row(in[Source<forward>(j, kShift1)], 1)]} << 8 |
                           uint32_t{box[Row(in[Source<forward>(j, kShift2)], 2)]} << 16 |
                           uint32_t{box[Row(in[Source<forward>(j, kShift3)], 3)]} << 24;
        StoreColumn(w ^ roundKey[j], out + 4 * j);
    }
}

// Runs one block in either direction; keys must hold 15 round keys of eight words in the order of
// their use. The input is loaded completely before FinalRound writes the first output byte, which
// is what lets in and out be the same memory.
template <bool forward>
void Transform(const uint32_t* keys, const uint8_t* in, uint8_t* out) {
    const auto& table = forward ? kTables.enc : kTables.dec;
    const auto& box = forward ? kTables.sbox : kTables.invSbox;
    State a;
    State b;
    for (int j = 0; j < kColumns; ++j)
        a[j] = LoadColumn(in + 4 * j) ^ keys[j];
    // Rounds alternate between the two states, two at a time.
    static_assert(Rijndael256::kRounds % 2 == 0);
    int round = 1;
    // The loop covers rounds 1 to 12 and leaves round at 13 with the state back in a. Round 13
    // then goes from a to b, and the final round takes key 14, words 112 to 119.
    for (; round < Rijndael256::kRounds - 1; round += 2) {
        Round<forward>(table, a, &keys[round * kColumns], b);
        Round<forward>(table, b, &keys[(round + 1) * kColumns], a);
    }
    Round<forward>(table, a, &keys[round * kColumns], b);
    FinalRound<forward>(box, b, &keys[(round + 1) * kColumns], out);
}

void XorBlock(const uint8_t* a, const uint8_t* b, uint8_t* out) {
    for (std::size_t i = 0; i < Rijndael256::kBlockSize; ++i)
        out[i] = a[i] ^ b[i];
}

}  // namespace

Rijndael256::Rijndael256(std::span<const uint8_t, kKeySize> key) {
    constexpr int keyWords = static_cast<int>(kKeySize / 4);
    for (int i = 0; i < keyWords; ++i)
        m_encryptKeys[i] = LoadColumn(key.data() + 4 * i);
    uint8_t roundConstant = 1;
    for (int i = keyWords; i < kScheduleWords; ++i) {
        uint32_t w = m_encryptKeys[i - 1];
        if (i % keyWords == 0) {
            w = SubWord((w >> 8) | (w << 24)) ^ roundConstant;  // RotWord, SubWord, Rcon
            // Doubling in GF(2^8) gives 1, 2, 4 up to 0x80 and then 0x1b; the constant is needed
            // 14 times, and a plain shift would leave 0 after eight.
            roundConstant = detail::Xtime(roundConstant);
        } else if (i % keyWords == 4) {
            w = SubWord(w);
        }
        m_encryptKeys[i] = m_encryptKeys[i - keyWords] ^ w;
    }

    // Equivalent inverse cipher: round keys in reverse order, inner ones through InvMixColumns.
    for (int round = 0; round <= kRounds; ++round) {
        for (int j = 0; j < kColumns; ++j) {
            const uint32_t w = m_encryptKeys[(kRounds - round) * kColumns + j];
            // Round<false> mixes the columns before it adds the key, so an inner key must be mixed
            // the same way to cancel the encryption key. The first and last keys are added without
            // mixing and are copied: words 0 to 7 are encryption words 112 to 119.
            const bool inner = round != 0 && round != kRounds;
            m_decryptKeys[round * kColumns + j] = inner ? InvMixColumn(w) : w;
        }
    }
}

void Rijndael256::EncryptBlock(Block in, BlockOut out) const {
    Transform<true>(m_encryptKeys.data(), in.data(), out.data());
}

void Rijndael256::DecryptBlock(Block in, BlockOut out) const {
    Transform<false>(m_decryptKeys.data(), in.data(), out.data());
}

std::vector<uint8_t> Rijndael256::EncryptCbc(std::span<const uint8_t> plain, Block iv) const {
    // Full blocks get padding too, so that the last byte always tells its length: 40 bytes get 24
    // more, 32 bytes get 32, and an empty input becomes one block of padding.
    const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
    std::vector<uint8_t> out(plain.size() + padding);
    std::copy(plain.begin(), plain.end(), out.begin());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(plain.size()), out.end(),
              static_cast<uint8_t>(padding));

    const uint8_t* previous = iv.data();
    for (std::size_t offset = 0; offset < out.size(); offset += kBlockSize) {
        uint8_t* block = out.data() + offset;
        // The padded text is encrypted in place; previous is the cipher block just written to out,
        // or iv for the first block.
        XorBlock(block, previous, block);
        EncryptBlock(Block(block, kBlockSize), BlockOut(block, kBlockSize));
        previous = block;
    }
    return out;
}

Result<std::vector<uint8_t>> Rijndael256::DecryptCbc(std::span<const uint8_t> cipher,
                                                     Block iv) const {
    using R = Result<std::vector<uint8_t>>;
    // EncryptCbc gives at least one block, and out.back() below needs a byte to read.
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        return R::Failure(fmt::format("cipher text length {} is not a positive multiple of {}",
                                      cipher.size(), kBlockSize));
    }
    std::vector<uint8_t> out(cipher.size());
    const uint8_t* previous = iv.data();
    for (std::size_t offset = 0; offset < cipher.size(); offset += kBlockSize) {
        uint8_t* block = out.data() + offset;
        DecryptBlock(Block(cipher.data() + offset, kBlockSize), BlockOut(block, kBlockSize));
        XorBlock(block, previous, block);
        // Chaining takes the cipher text block, not the one in out, which by now holds plain text.
        previous = cipher.data() + offset;
    }

    const std::size_t padding = out.back();
    // The range is tested first, because a last byte of 200 would start the comparison before the
    // beginning of a 32-byte buffer.
    const bool padded = padding >= 1 && padding <= kBlockSize &&
                        std::all_of(out.end() - static_cast<std::ptrdiff_t>(padding), out.end(),
                                    [&](uint8_t b) { return b == padding; });
    if (!padded)
        return R::Failure("bad padding: wrong key or damaged cipher text");
    out.resize(out.size() - padding);
    return out;
}

}  // namespace bopli::crypto
