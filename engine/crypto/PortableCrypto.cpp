/*
 * Implements Base64, SHA-1, HMAC-SHA1 and PBKDF2 in plain C++ without a crypto library. The
 * hashing is layered: PBKDF2 calls one prepared HMAC key many times, each call works on copies of
 * two hash states, and those states feed 64-byte blocks to the compression step. A hash state
 * serves one message, with its updates first and a single finish last, whereas an HMAC key can be
 * used again and again. The Base64 functions stand apart and share nothing with the hashing.
 */
#include "engine/crypto/PortableCrypto.h"

#include <algorithm>

namespace bopli::crypto::portable {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kSha1Block = 64;

// The value of a Base64 digit, or -1.
int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Needs bits from 1 to 31: with 0 the right shift would be by 32, which is undefined for a 32-bit
// value.
uint32_t RotateLeft(uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

// Gathers input in m_block and folds each full block into m_h, so m_filled is below 64 between
// calls and a message may arrive in pieces of any size. Copying the object forks the hash at that
// point.
class Sha1State {
public:
    void Update(std::span<const uint8_t> data) {
        for (uint8_t byte : data) {
            m_block[m_filled++] = byte;
            if (m_filled == kSha1Block) {
                Compress();
                m_filled = 0;
            }
        }
        m_length += data.size();
    }

    Sha1Digest Finish() {
        // Taken before the padding goes in, because Update adds the padding bytes to m_length as
        // well.
        const uint64_t bits = m_length * 8;
        const uint8_t one = 0x80;
        Update({&one, 1});
        const uint8_t zero = 0;
        // Zeros run until 8 bytes are left for the length. A 3-byte message gets 0x80 and 52
        // zeros, reaching 56. A 60-byte one has no room left, so 3 zeros complete its block and 56
        // more start another.
        while (m_filled != kSha1Block - 8)
            Update({&zero, 1});
        uint8_t length[8];
        for (int i = 0; i < 8; ++i)
            length[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
        // These 8 bytes, highest first, fill the block exactly, so this call runs the last
        // compression before the digest is read from m_h.
        Update(length);
        Sha1Digest digest;
        for (int i = 0; i < 20; ++i)
            digest[i] = static_cast<uint8_t>(m_h[i / 4] >> (24 - 8 * (i % 4)));
        return digest;
    }

private:
    void Compress() {
        uint32_t w[80];
        for (int i = 0; i < 16; ++i) {
            // Words are read highest byte first whatever the machine's byte order. The casts come
            // before the shifts because a byte would otherwise promote to int, where a shift by 24
            // can reach the sign bit.
            w[i] = static_cast<uint32_t>(m_block[4 * i]) << 24 |
                   static_cast<uint32_t>(m_block[4 * i + 1]) << 16 |
                   static_cast<uint32_t>(m_block[4 * i + 2]) << 8 | m_block[4 * i + 3];
        }
        for (int i = 16; i < 80; ++i)
            w[i] = RotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        uint32_t a = m_h[0], b = m_h[1], c = m_h[2], d = m_h[3], e = m_h[4];
        for (int i = 0; i < 80; ++i) {
            uint32_t f, k;
            if (i < 20) {
                f = (b & c) | (~b & d);
                k = 0x5A827999;
            } else if (i < 40) {
                f = b ^ c ^ d;
                k = 0x6ED9EBA1;
            } else if (i < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8F1BBCDC;
            } else {
                f = b ^ c ^ d;
                k = 0xCA62C1D6;
            }
            // Worked out before the variables move along, since it needs the old value of each of
            // the five. Unsigned sums wrap modulo 2^32, as SHA-1 requires.
            const uint32_t next = RotateLeft(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = RotateLeft(b, 30);
            b = a;
            a = next;
        }
        // Adding to the previous state, rather than replacing it, chains each block to those
        // before it.
        m_h[0] += a;
        m_h[1] += b;
        m_h[2] += c;
        m_h[3] += d;
        m_h[4] += e;
    }

    uint32_t m_h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    uint8_t m_block[kSha1Block] = {};
    std::size_t m_filled = 0;
    uint64_t m_length = 0;
};

// The HMAC key pads, ready to take a message each.
class HmacSha1Key {
public:
    explicit HmacSha1Key(std::span<const uint8_t> key) {
        uint8_t padded[kSha1Block] = {};
        // A key over 64 bytes is replaced by its 20-byte digest; a shorter one keeps the zeros
        // behind it, and one of exactly 64 is used as it is.
        if (key.size() > kSha1Block) {
            const Sha1Digest hashed = Sha1(key);
            std::copy(hashed.begin(), hashed.end(), padded);
        } else {
            std::copy(key.begin(), key.end(), padded);
        }
        uint8_t inner[kSha1Block], outer[kSha1Block];
        for (std::size_t i = 0; i < kSha1Block; ++i) {
            inner[i] = padded[i] ^ 0x36;
            outer[i] = padded[i] ^ 0x5c;
        }
        // Each pad is one whole block, so it is compressed here once and no Mac call has to repeat
        // that work.
        m_inner.Update(inner);
        m_outer.Update(outer);
    }

    // Hashes first and second as if joined, which spares the caller a buffer. It works on copies
    // of the stored states, as Finish would spoil them for the next message.
    Sha1Digest Mac(std::span<const uint8_t> first, std::span<const uint8_t> second = {}) const {
        Sha1State inner = m_inner;
        inner.Update(first);
        inner.Update(second);
        const Sha1Digest innerDigest = inner.Finish();
        Sha1State outer = m_outer;
        outer.Update(innerDigest);
        return outer.Finish();
    }

private:
    Sha1State m_inner;
    Sha1State m_outer;
};

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < data.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, data.size() - i);
        // Bytes sit at the top of 24 bits, with zeros for absent ones. "Ma" gives 0x4D6100, whose
        // 6-bit parts 19, 22 and 4 become "TWE", and '=' takes the fourth place.
        uint32_t group = static_cast<uint32_t>(data[i]) << 16;
        if (n > 1)
            group |= static_cast<uint32_t>(data[i + 1]) << 8;
        if (n > 2)
            group |= data[i + 2];
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += n > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view groups) {
    if (groups.size() % 4 != 0)
        return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(groups.size() / 4 * 3);
    for (std::size_t i = 0; i < groups.size(); i += 4) {
        const bool last = i + 4 == groups.size();
        // Padding only at the end of the last group: "xx==" or "xxx=".
        int padding = 0;
        if (last && groups[i + 3] == '=')
            padding = groups[i + 2] == '=' ? 2 : 1;
        uint32_t group = 0;
        for (int j = 0; j < 4 - padding; ++j) {
            // An '=' anywhere but in the counted padding has no digit value, so it is refused
            // here.
            const int value = DigitValue(groups[i + j]);
            if (value < 0)
                return std::nullopt;
            group = group << 6 | static_cast<uint32_t>(value);
        }
        // Moves the digits up to where a full group has them. "TWE=" reads 18 bits, and shifting
        // by 6 gives 0x4D6100, from which two bytes are taken. Spare low bits are dropped without
        // a check.
        group <<= 6 * padding;
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (padding < 2)
            out.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1)
            out.push_back(static_cast<uint8_t>(group));
    }
    return out;
}

Sha1Digest Sha1(std::span<const uint8_t> data) {
    Sha1State state;
    state.Update(data);
    return state.Finish();
}

Sha1Digest HmacSha1(std::span<const uint8_t> key, std::span<const uint8_t> message) {
    return HmacSha1Key(key).Mac(message);
}

std::vector<uint8_t> Pbkdf2HmacSha1(std::string_view passphrase, std::span<const uint8_t> salt,
                                    int iterations, std::size_t length) {
    // Built once, because each output block needs as many Mac calls as there are iterations.
    const HmacSha1Key key(
        std::span(reinterpret_cast<const uint8_t*>(passphrase.data()), passphrase.size()));
    std::vector<uint8_t> out;
    out.reserve(length);
    // Block numbers start at 1 and follow the salt as four bytes, highest first. A length of 0
    // skips the loop and returns an empty vector.
    for (uint32_t block = 1; out.size() < length; ++block) {
        const uint8_t index[4] = {static_cast<uint8_t>(block >> 24),
                                  static_cast<uint8_t>(block >> 16),
                                  static_cast<uint8_t>(block >> 8), static_cast<uint8_t>(block)};
        Sha1Digest u = key.Mac(salt, index);
        Sha1Digest t = u;
        // Starts at 1 because u already holds the first round. Each round hashes the previous
        // result, and t collects the XOR of them all.
        for (int i = 1; i < iterations; ++i) {
            u = key.Mac(u);
            for (std::size_t j = 0; j < t.size(); ++j)
                t[j] ^= u[j];
        }
        // The last block may be cut: a length of 32 takes 20 bytes from the first block and 12
        // from the second.
        const std::size_t take = std::min(t.size(), length - out.size());
        out.insert(out.end(), t.begin(), t.begin() + static_cast<std::ptrdiff_t>(take));
    }
    return out;
}

}  // namespace bopli::crypto::portable
