/*
 * Checks the encrypted resource format in both directions, against stored vectors and by round
 * trips. A resource is Base64 text holding a 32-byte salt, a 32-byte IV and cipher text in 32-byte
 * blocks; what it decrypts to is again Base64, of the payload. DecryptStringSync removes the outer
 * layer only, while DecryptPayload also decodes the inner text, and the tests use the pair to tell
 * at which layer a damaged resource is caught.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/crypto/Base64.h"
#include "game/core/GameConstant.h"
#include "game/core/GameUtils.h"
#include "tests/support/TestData.h"

namespace bopli {
namespace {

using crypto::Base64;
using Bytes = std::vector<uint8_t>;

const std::string kPassPhrase = GameConstant::DECODE_STRING;
constexpr std::size_t kBlock = 32;
constexpr std::size_t kHeader = 64;  // salt || IV

// Records a failure but does not stop the test: the caller goes on with an empty result, so it has
// to check the size before indexing.
Bytes DecodeOrDie(const std::string& text) {
    auto decoded = Base64::Decode(text);
    EXPECT_TRUE(decoded.ok()) << decoded.error();
    return decoded.ok() ? decoded.value() : Bytes{};
}

TEST(EncryptedResourceTest, DecryptsShippedResources) {
    const auto data = test::LoadTestData("encrypted-resources.json");
    ASSERT_FALSE(data["vectors"].empty());
    for (const auto& vector : data["vectors"]) {
        const std::string resource = vector["resource"];
        const Bytes payload = test::FromHex(vector["payload_hex"].get<std::string>());
        SCOPED_TRACE(resource);

        // The decrypted string is still the Base64 form of the payload; only DecryptPayload
        // returns the bytes.
        const auto text = GameUtils::DecryptStringSync(resource, kPassPhrase, 256);
        ASSERT_TRUE(text.ok()) << text.error();
        EXPECT_EQ(text.value(), Base64::Encode(payload));

        const auto decrypted = GameUtils::DecryptPayload(resource, kPassPhrase);
        ASSERT_TRUE(decrypted.ok()) << decrypted.error();
        EXPECT_EQ(decrypted.value(), payload);

        EXPECT_FALSE(GameUtils::DecryptPayload(resource, kPassPhrase + "x").ok());
        EXPECT_FALSE(GameUtils::DecryptPayload(resource, "").ok());
    }
}

TEST(EncryptedResourceTest, AcceptsLineBreaksInResourceText) {
    const Bytes payload = test::PatternBytes(300);
    std::string resource = GameUtils::EncryptPayload(payload, kPassPhrase);
    // Breaks the text after every 76 characters. The step is 77 because each inserted break counts
    // too: the breaks land at 76, 153, 230 and so on.
    for (std::size_t at = 76; at < resource.size(); at += 77)
        resource.insert(at, "\n");
    resource += "\r\n";
    const auto decrypted = GameUtils::DecryptPayload(resource, kPassPhrase);
    ASSERT_TRUE(decrypted.ok()) << decrypted.error();
    EXPECT_EQ(decrypted.value(), payload);
}

TEST(EncryptedResourceTest, PayloadRoundTrip) {
    // 31, 32 and 33 bytes all become 44 Base64 characters, ending in two, one and no '='. Size 0
    // encrypts an empty text, which must still come back as a valid empty payload.
    for (std::size_t size : {0u, 1u, 31u, 32u, 33u, 1u << 20}) {
        SCOPED_TRACE(size);
        const Bytes payload = test::PatternBytes(size, static_cast<uint32_t>(size) + 1);
        const std::string resource = GameUtils::EncryptPayload(payload, kPassPhrase);
        const auto decrypted = GameUtils::DecryptPayload(resource, kPassPhrase);
        ASSERT_TRUE(decrypted.ok()) << decrypted.error();
        EXPECT_EQ(decrypted.value(), payload);
    }
}

TEST(EncryptedResourceTest, FreshSaltAndIvOnEveryEncryption) {
    const std::string plain = "Zm9vYmFy";
    const Bytes first = DecodeOrDie(GameUtils::EncryptString(plain, kPassPhrase, 256));
    const Bytes second = DecodeOrDie(GameUtils::EncryptString(plain, kPassPhrase, 256));
    // The eight characters are padded to one block, so the resource is 64 + 32 = 96 bytes.
    ASSERT_EQ(first.size(), kHeader + kBlock);
    ASSERT_EQ(second.size(), first.size());
    // Salt and IV are compared apart, so that a fresh one cannot hide a repeated other.
    EXPECT_NE(Bytes(first.begin(), first.begin() + 32), Bytes(second.begin(), second.begin() + 32));
    EXPECT_NE(Bytes(first.begin() + 32, first.begin() + 64),
              Bytes(second.begin() + 32, second.begin() + 64));
    // Both decrypt to the same text, since each resource carries its own salt and IV.
    for (const Bytes& resource : {first, second}) {
        const auto text = GameUtils::DecryptStringSync(Base64::Encode(resource), kPassPhrase, 256);
        ASSERT_TRUE(text.ok()) << text.error();
        EXPECT_EQ(text.value(), plain);
    }
}

TEST(EncryptedResourceTest, OnlyKeySize256) {
    const std::string resource = GameUtils::EncryptString("Zm9v", kPassPhrase, 256);
    // The two directions report a wrong size differently: decryption returns an error, encryption
    // throws.
    for (int keySize : {0, 128, 192, 255, 512}) {
        const auto text = GameUtils::DecryptStringSync(resource, kPassPhrase, keySize);
        ASSERT_FALSE(text.ok()) << keySize;
        EXPECT_EQ(text.error(), "unsupported key size " + std::to_string(keySize) + " (only 256)");
        EXPECT_THROW(GameUtils::EncryptString("Zm9v", kPassPhrase, keySize), std::invalid_argument);
    }
}

TEST(EncryptedResourceTest, RejectsMalformedResources) {
    const Bytes header = test::PatternBytes(kHeader, 5);
    // Builds a resource with a full header and a body of the given size, correctly encoded, so
    // that the body's length is what gets rejected.
    auto withBody = [&](std::size_t bodySize) {
        Bytes bytes = header;
        const Bytes body = test::PatternBytes(bodySize, 6);
        bytes.insert(bytes.end(), body.begin(), body.end());
        return Base64::Encode(bytes);
    };
    struct Case {
        std::string name;
        std::string resource;
        std::string error;  // expected part of the message
    };
    // The smallest accepted size is header plus one block, 96 bytes. A body of 31 makes 95 and is
    // too short, while 33 makes 97 and leaves a partial block. The URL-safe case has the right
    // length, so its two replaced characters are the only cause.
    const std::vector<Case> cases = {
        {"empty", "", "too short"},
        {"bad character", "oJ5S8YOR*TTIbrJX", "invalid Base64"},
        {"bad length", "oJ5S8", "invalid Base64"},
        {"URL-safe alphabet", withBody(32).replace(4, 2, "-_"), "invalid Base64"},
        {"header only", withBody(0), "too short"},
        {"one byte short", withBody(31), "too short"},
        {"partial block", withBody(33), "multiple of 32"},
        {"inner text not Base64", GameUtils::EncryptString("not the payload!", kPassPhrase, 256),
         "not the expected Base64"},
    };
    for (const Case& c : cases) {
        const auto payload = GameUtils::DecryptPayload(c.resource, kPassPhrase);
        ASSERT_FALSE(payload.ok()) << c.name;
        EXPECT_NE(payload.error().find(c.error), std::string::npos)
            << c.name << ": " << payload.error();
    }
}

// Changing one byte of salt, IV or cipher text must give an error or a text that differs only
// where CBC lets it: IV -> plain block 0; cipher block i -> plain blocks i and i + 1. A changed
// salt gives a different key, so anything may come out.
TEST(EncryptedResourceTest, TamperedBytesNeverCrashAndStayLocal) {
    const auto data = test::LoadTestData("encrypted-resources.json");
    const std::string resource = data["vectors"].back()["resource"];
    const Bytes bytes = DecodeOrDie(resource);
    const auto original = GameUtils::DecryptStringSync(resource, kPassPhrase, 256);
    ASSERT_TRUE(original.ok()) << original.error();
    const std::string& plain = original.value();
    const std::size_t blocks = (bytes.size() - kHeader) / kBlock;
    // Three blocks or more ensure that changing the first one leaves the padding block alone, so
    // the strict branch below is reached.
    ASSERT_GE(blocks, 3u);

    int rejected = 0;
    for (std::size_t position = 0; position < bytes.size(); ++position) {
        // Flips one bit per byte and moves through the bit positions: byte 0 gets mask 1, byte 9
        // gets mask 2.
        const auto mask = static_cast<uint8_t>(1u << (position % 8));
        SCOPED_TRACE(testing::Message() << "position " << position << " mask " << int{mask});
        Bytes tampered = bytes;
        tampered[position] ^= mask;
        const std::string text = Base64::Encode(tampered);
        const auto payload = GameUtils::DecryptPayload(text, kPassPhrase);
        // A result holds an error message exactly when it is not ok.
        EXPECT_EQ(payload.ok(), payload.error().empty());
        const auto result = GameUtils::DecryptStringSync(text, kPassPhrase, 256);
        if (!result.ok()) {
            EXPECT_FALSE(result.error().empty());
            ++rejected;
            continue;
        }
        if (position < 32) {
            continue;  // a changed salt changes the whole key
        }
        const std::string& changed = result.value();
        if (position < kHeader) {  // the IV flips the same bit of plain block 0
            std::string expected = plain;
            // CBC XORs the IV onto the first decrypted block, so a flip at byte 40 shows up at
            // plain byte 8 and nowhere else.
            expected[position - 32] = static_cast<char>(expected[position - 32] ^ mask);
            EXPECT_EQ(changed, expected);
            continue;
        }
        // Byte 100 lies in cipher block (100 - 64) / 32 = 1, so plain blocks 1 and 2 may change,
        // while bytes 0 to 31 and those from 96 on must not.
        const std::size_t first = (position - kHeader) / kBlock;
        const std::size_t last = first + 1;
        EXPECT_EQ(changed.substr(0, first * kBlock), plain.substr(0, first * kBlock));
        // True while both affected blocks lie before the padding block. With 5 blocks, a change in
        // block 2 reaches block 3 and the length must hold; a change in block 3 reaches the
        // padding in block 4. The condition also keeps the substr offset below within the text.
        if (last < blocks - 1) {
            ASSERT_EQ(changed.size(), plain.size());
            EXPECT_EQ(changed.substr((last + 1) * kBlock), plain.substr((last + 1) * kBlock));
        } else {  // the padding block may now strip a different count
            // Padding takes away one block at most, so 5 blocks leave at least 128 characters.
            EXPECT_GE(changed.size(), (blocks - 1) * kBlock);
        }
    }
    // Ensures that the rejecting path was taken at least once.
    EXPECT_GT(rejected, 0);
}

}  // namespace
}  // namespace bopli
