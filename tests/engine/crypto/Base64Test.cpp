/*
 * Checks Base64 in both directions: published vectors, binary data of many sizes, and text the
 * decoder must tolerate or refuse. Decode returns a result that holds either a value or an error
 * message, so tests assert ok() before they read value(). Whitespace and fully missing padding are
 * accepted, while partial or misplaced padding is an error.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "tests/support/TestData.h"

namespace bopli::crypto {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// RFC 4648 section 10.
const std::vector<std::pair<std::string, std::string>> kRfcVectors = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64Test, RfcVectorsBothWays) {
    for (const auto& [plain, encoded] : kRfcVectors) {
        EXPECT_EQ(Base64::Encode(ToBytes(plain)), encoded);
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.ok()) << encoded << ": " << decoded.error();
        EXPECT_EQ(decoded.value(), ToBytes(plain)) << encoded;
    }
}

TEST(Base64Test, UsesTheStandardAlphabet) {
    // The 24 bits split into 62, 63, 62, 63, the two digits in which the standard and URL-safe
    // alphabets differ.
    EXPECT_EQ(Base64::Encode(Bytes{0xfb, 0xff, 0xbf}), "+/+/");
    const auto decoded = Base64::Decode("+/+/");
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.value(), (Bytes{0xfb, 0xff, 0xbf}));
}

// Sizes around the 3-byte groups and across the chunks handed to OpenSSL at once.
TEST(Base64Test, RoundTripsBinary) {
    // 786432 is 3 * 262144, a whole number of groups; the size below it leaves a last group of two
    // bytes, the size above it one of one byte.
    for (std::size_t size : {1u, 2u, 3u, 4u, 255u, 256u, 786431u, 786432u, 786433u, 2000000u}) {
        const Bytes data = test::PatternBytes(size, static_cast<uint32_t>(size));
        const std::string encoded = Base64::Encode(data);
        // Integer division rounds up to whole groups: 4 bytes give (4 + 2) / 3 = 2 groups, so 8
        // characters.
        EXPECT_EQ(encoded.size(), (size + 2) / 3 * 4) << size;
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.ok()) << size << ": " << decoded.error();
        EXPECT_EQ(decoded.value(), data) << size;
    }
}

TEST(Base64Test, IgnoresWhitespace) {
    for (const char* text : {"Zm9v\nYmE=\n", " Zm 9v\r\nYm\tE= ", "Zm9vYmE\n=", "\n\nZm9vYmE="}) {
        const auto decoded = Base64::Decode(text);
        ASSERT_TRUE(decoded.ok()) << text << ": " << decoded.error();
        EXPECT_EQ(decoded.value(), ToBytes("fooba"));
    }
}

TEST(Base64Test, AcceptsMissingPadding) {
    for (const auto& [plain, encoded] : kRfcVectors) {
        // Without a '=' find returns npos and substr keeps the whole string; "Zg==" becomes "Zg".
        const std::string unpadded = encoded.substr(0, encoded.find('='));
        const auto decoded = Base64::Decode(unpadded);
        ASSERT_TRUE(decoded.ok()) << unpadded << ": " << decoded.error();
        EXPECT_EQ(decoded.value(), ToBytes(plain)) << unpadded;
    }
}

TEST(Base64Test, RejectsMalformedText) {
    // The last case gives its length because a bare literal would end at the zero byte and leave
    // the valid "Zm9v".
    const std::vector<std::string> cases = {
        "Zm9v!",     // outside the alphabet
        "Zm9v-_",    // URL-safe alphabet
        "Zm9vY",     // one digit left over
        "Zg=",       // partial padding
        "Zg===",     // too much padding
        "Z===",      // padding for a one-digit group
        "====",      // padding only
        "Zg==Zm8=",  // data after padding
        "Zm=9v",     // padding inside
        "Zm9v\x80",  // non-ASCII byte
        std::string("Zm9v\0YmE=", 9),
    };
    for (const std::string& text : cases) {
        const auto decoded = Base64::Decode(text);
        EXPECT_FALSE(decoded.ok()) << text;
        EXPECT_NE(decoded.error().find("invalid Base64"), std::string::npos) << decoded.error();
    }
}

TEST(Base64Test, ErrorNamesTheOffendingCharacter) {
    const auto decoded = Base64::Decode("Zm9v\nYm!=");
    ASSERT_FALSE(decoded.ok());
    // The offset counts skipped whitespace too: the newline is at 4, Y at 5, m at 6 and '!' at 7.
    EXPECT_EQ(decoded.error(), "invalid Base64: '!' at offset 7");
}

}  // namespace
}  // namespace bopli::crypto
