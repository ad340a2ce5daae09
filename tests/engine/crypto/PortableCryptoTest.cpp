// The plain C++ primitives of the web build against OpenSSL's, byte for byte.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <cstring>

#include "engine/crypto/PortableCrypto.h"
#include "tests/support/TestData.h"

namespace bopli::crypto::portable {
namespace {

using Bytes = std::vector<uint8_t>;

// Every length across several groups and blocks, and a few large ones.
std::vector<std::size_t> Lengths() {
    std::vector<std::size_t> lengths;
    // Covers every remainder modulo 3 for Base64 and the SHA-1 padding edge: 55 bytes still share
    // one 64-byte block with the marker and length, 56 need a second.
    for (std::size_t n = 0; n <= 200; ++n)
        lengths.push_back(n);
    // 65537 is one more than 16 bits can hold, so a count cut to 16 bits would show up here.
    for (std::size_t n : {1000u, 4096u, 65537u})
        lengths.push_back(n);
    return lengths;
}

std::string OpenSslEncode(const Bytes& data) {
    // EVP_EncodeBlock writes a closing NUL but leaves it out of the length it returns, hence the
    // extra byte here and the resize after it. Four bytes of data give (4 + 2) / 3 * 4 + 1 = 9,
    // cut to 8.
    std::string out((data.size() + 2) / 3 * 4 + 1, '\0');
    out.resize(static_cast<std::size_t>(EVP_EncodeBlock(
        reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()))));
    return out;
}

TEST(PortableCryptoTest, Base64AsOpenSsl) {
    for (std::size_t n : Lengths()) {
        const Bytes data = test::PatternBytes(n, static_cast<uint32_t>(n) + 7);
        const std::string encoded = EncodeBase64(data);
        ASSERT_EQ(encoded, OpenSslEncode(data)) << n;
        Bytes decoded(encoded.size() / 4 * 3);
        const int written =
            EVP_DecodeBlock(decoded.data(), reinterpret_cast<const unsigned char*>(encoded.data()),
                            static_cast<int>(encoded.size()));
        ASSERT_GE(written, 0) << n;
        // EVP_DecodeBlock counts the bytes that padding stands for. For n = 4 the 8 characters
        // give 6, and (3 - 1) % 3 = 2 comes off; the outer % 3 makes it 0 when n is a multiple of
        // 3.
        decoded.resize(static_cast<std::size_t>(written) - (3 - n % 3) % 3);  // less the padding
        const auto mine = DecodeBase64(encoded);
        ASSERT_TRUE(mine.has_value()) << n;
        EXPECT_EQ(*mine, decoded) << n;
        EXPECT_EQ(*mine, data) << n;
    }
}

TEST(PortableCryptoTest, Base64RefusesWhatOpenSslRefuses) {
    // The last four misplace the padding or use too much of it. They are asserted for DecodeBase64
    // alone; the second loop repeats just the first two for OpenSSL.
    for (const char* groups : {"Zm9", "Zm9v!mFy", "Zm=vYmFy", "Z===", "Zm9vYg=a", "Zg==Zm9v"}) {
        EXPECT_FALSE(DecodeBase64(groups).has_value()) << groups;
    }
    // What the two refuse alike: characters outside the alphabet and a cut group.
    for (const char* groups : {"Zm9", "Zm9v!mFy"}) {
        unsigned char out[16];
        EXPECT_LT(EVP_DecodeBlock(out, reinterpret_cast<const unsigned char*>(groups),
                                  static_cast<int>(std::strlen(groups))),
                  0)
            << groups;
    }
}

TEST(PortableCryptoTest, Sha1AndHmacAsOpenSsl) {
    for (std::size_t n : Lengths()) {
        const Bytes data = test::PatternBytes(n, static_cast<uint32_t>(n) * 3 + 1);
        // SHA-1 and HMAC-SHA1 both give 20 bytes, so this buffer serves both; Sha1 has to be
        // compared before HMAC overwrites it.
        Sha1Digest expected{};
        SHA1(data.data(), data.size(), expected.data());
        ASSERT_EQ(Sha1(data), expected) << n;
        // Keys shorter than, as long as and longer than the block.
        for (std::size_t keyLength : {0u, 20u, 64u, 65u, 131u}) {
            // HMAC fills a key of up to 64 bytes with zeros but hashes a longer one first, so 64
            // and 65 lie on either side of that change.
            const Bytes key = test::PatternBytes(keyLength, static_cast<uint32_t>(keyLength));
            unsigned int length = 0;
            // OpenSSL takes a null key for "the key set before": an empty one needs an address.
            const uint8_t none = 0;
            ASSERT_NE(
                HMAC(EVP_sha1(), key.empty() ? &none : key.data(), static_cast<int>(key.size()),
                     data.data(), data.size(), expected.data(), &length),
                nullptr);
            ASSERT_EQ(HmacSha1(key, data), expected) << n << " " << keyLength;
        }
    }
}

TEST(PortableCryptoTest, Pbkdf2AsOpenSsl) {
    struct Case {
        std::size_t passphrase, salt;
        int iterations;
        std::size_t length;
    };
    // Lengths across the 20-byte blocks; a pass phrase longer than HMAC's block.
    for (const Case& c : std::vector<Case>{{8, 8, 1, 20},
                                           {16, 16, 1000, 32},
                                           {0, 0, 2, 1},
                                           {70, 3, 10, 41},
                                           {16, 16, 1000, 64},
                                           {5, 40, 3, 100}}) {
        const Bytes passphrase = test::PatternBytes(c.passphrase, 11);
        // The range constructor keeps zero bytes and the size is passed on explicitly, so the pass
        // phrase is not cut at a NUL.
        const std::string text(passphrase.begin(), passphrase.end());
        const Bytes salt = test::PatternBytes(c.salt, 12);
        // A length of 41 takes two whole 20-byte blocks and one byte of a third, so the last block
        // has to be cut.
        Bytes expected(c.length);
        ASSERT_EQ(PKCS5_PBKDF2_HMAC_SHA1(text.data(), static_cast<int>(text.size()), salt.data(),
                                         static_cast<int>(salt.size()), c.iterations,
                                         static_cast<int>(c.length), expected.data()),
                  1);
        EXPECT_EQ(Pbkdf2HmacSha1(text, salt, c.iterations, c.length), expected)
            << c.passphrase << " " << c.salt << " " << c.iterations << " " << c.length;
    }
}

}  // namespace
}  // namespace bopli::crypto::portable
