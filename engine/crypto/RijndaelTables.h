#pragma once

#include <array>
#include <cstdint>

namespace bopli::crypto {

// Lookup tables of the Rijndael round, built at compile time from GF(2^8) arithmetic.
// Words hold one state column with row 0 in the low byte. enc[k][x] is the MixColumns image of
// S-box(x) standing in row k; dec[k][x] is the InvMixColumns image of inverse-S-box(x) in row k.
struct RijndaelTables {
    std::array<uint8_t, 256> sbox{};
    std::array<uint8_t, 256> invSbox{};
    std::array<std::array<uint32_t, 256>, 4> enc{};
    std::array<std::array<uint32_t, 256>, 4> dec{};
};

namespace detail {

constexpr uint8_t Xtime(uint8_t a) {
    return static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0x00));
}

constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    for (; b != 0; b >>= 1, a = Xtime(a)) {
        if (b & 1)
            product ^= a;
    }
    return product;
}

constexpr uint8_t RotateLeft8(uint8_t x, int n) {
    return static_cast<uint8_t>((x << n) | (x >> (8 - n)));
}

constexpr uint32_t RotateLeft32(uint32_t x, int n) {
    return n == 0 ? x : (x << n) | (x >> (32 - n));
}

constexpr uint32_t Column(uint8_t row0, uint8_t row1, uint8_t row2, uint8_t row3) {
    return uint32_t{row0} | uint32_t{row1} << 8 | uint32_t{row2} << 16 | uint32_t{row3} << 24;
}

constexpr RijndaelTables MakeRijndaelTables() {
    RijndaelTables t;
    // Walk the multiplicative group with generator 3: inverse(3^i) = 3^(255-i).
    std::array<uint8_t, 256> power{};
    uint8_t x = 1;
    for (int i = 0; i < 255; ++i) {
        power[i] = x;
        x = Multiply(x, 3);
    }
    std::array<uint8_t, 256> inverse{};
    for (int i = 0; i < 255; ++i)
        inverse[power[i]] = power[(255 - i) % 255];

    for (int v = 0; v < 256; ++v) {
        const uint8_t b = inverse[v];
        const uint8_t s = b ^ RotateLeft8(b, 1) ^ RotateLeft8(b, 2) ^ RotateLeft8(b, 3) ^
                          RotateLeft8(b, 4) ^ 0x63;
        t.sbox[v] = s;
        t.invSbox[s] = static_cast<uint8_t>(v);
    }
    for (int v = 0; v < 256; ++v) {
        const uint8_t s = t.sbox[v];
        const uint8_t i = t.invSbox[v];
        const uint32_t enc = Column(Multiply(s, 2), s, s, Multiply(s, 3));
        const uint32_t dec =
            Column(Multiply(i, 14), Multiply(i, 9), Multiply(i, 13), Multiply(i, 11));
        for (int k = 0; k < 4; ++k) {
            t.enc[k][v] = RotateLeft32(enc, 8 * k);
            t.dec[k][v] = RotateLeft32(dec, 8 * k);
        }
    }
    return t;
}

}  // namespace detail

inline constexpr RijndaelTables kRijndaelTables = detail::MakeRijndaelTables();

}  // namespace bopli::crypto
