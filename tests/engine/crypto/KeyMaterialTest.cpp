/*
 * Checks key derivation from a passphrase against published vectors, and the size and variation of
 * random bytes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/RandomBytes.h"
#include "tests/support/TestData.h"

namespace bopli::crypto {
namespace {

// Copies the view's full length, so a salt with a zero byte inside stays whole.
std::vector<uint8_t> Salt(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// RFC 6070.
TEST(Pbkdf2HmacSha1Test, RfcVectors) {
    struct Case {
        std::string passphrase;
        std::string salt;
        int iterations;
        std::size_t length;
        std::string keyHex;
    };
    // Length 25 needs more than one 20-byte SHA-1 output and 16 cuts one short. The explicit
    // lengths 9 and 5 keep the embedded zero bytes, where bare literals would stop at "pass" and
    // "sa".
    const std::vector<Case> cases = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pbkdf2HmacSha1(c.passphrase, Salt(c.salt), c.iterations, c.length),
                  test::FromHex(c.keyHex))
            << c.iterations << " " << c.length;
    }
}

TEST(Pbkdf2HmacSha1Test, RejectsZeroIterations) {
    EXPECT_THROW(Pbkdf2HmacSha1("password", Salt("salt"), 0, 32), std::invalid_argument);
}

TEST(RandomBytesTest, GivesTheCountAskedForAndDiffersBetweenCalls) {
    EXPECT_TRUE(RandomBytes(0).empty());
    const auto a = RandomBytes(32);
    const auto b = RandomBytes(32);
    EXPECT_EQ(a.size(), 32u);
    // Two independent 32-byte draws match with a chance of 1 in 2^256, so this does not fail at
    // random.
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace bopli::crypto
