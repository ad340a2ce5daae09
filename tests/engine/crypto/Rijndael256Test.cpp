/*
 * Checks a block cipher with 32-byte blocks and keys, first one block at a time and then in CBC
 * mode with padding. The single-block functions are compared with known answers from a JSON file.
 * The CBC tests then use those functions to rebuild the expected ciphertext or to forge a chosen
 * padding, so a failure in the known answers should be looked at first.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/crypto/Rijndael256.h"
#include "tests/support/TestData.h"

namespace bopli::crypto {
namespace {

using test::FromHex;
using test::PatternBytes;

using Bytes = std::vector<uint8_t>;

Rijndael256 MakeCipher(const Bytes& key) {
    // The span has a fixed extent, so the key must hold exactly kKeySize bytes; any other length
    // is undefined behaviour, not an error that gets reported.
    return Rijndael256(std::span<const uint8_t, Rijndael256::kKeySize>(key));
}

Rijndael256::Block AsBlock(const Bytes& bytes) {
    // The length comes from kBlockSize, not from the vector, so the vector must hold at least one
    // block; anything after that is ignored.
    return Rijndael256::Block(bytes.data(), Rijndael256::kBlockSize);
}

TEST(Rijndael256Test, KnownAnswerVectorsBothWays) {
    const auto data = test::LoadTestData("rijndael256-kat.json");
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(data["vectors"].empty());
    for (const auto& vector : data["vectors"]) {
        const Bytes key = FromHex(vector["key"].get<std::string>());
        const Bytes plain = FromHex(vector["plaintext"].get<std::string>());
        const Bytes expected = FromHex(vector["ciphertext"].get<std::string>());
        SCOPED_TRACE(vector["key"].get<std::string>());
        const Rijndael256 cipher = MakeCipher(key);

        Bytes out(Rijndael256::kBlockSize);
        cipher.EncryptBlock(AsBlock(plain), Rijndael256::BlockOut(out.data(), out.size()));
        EXPECT_EQ(out, expected);
        // Decrypts the ciphertext from the file, not the output above, so a mistake shared by both
        // directions cannot cancel out.
        cipher.DecryptBlock(AsBlock(expected), Rijndael256::BlockOut(out.data(), out.size()));
        EXPECT_EQ(out, plain);
    }
}

TEST(Rijndael256Test, BlockFunctionsWorkInPlace) {
    const Rijndael256 cipher = MakeCipher(PatternBytes(32, 7));
    const Bytes original = PatternBytes(32, 8);
    Bytes block = original;
    Bytes separate(32);
    // The separate result has to be taken first, since the in-place call overwrites its own input.
    cipher.EncryptBlock(AsBlock(block), Rijndael256::BlockOut(separate.data(), 32));
    cipher.EncryptBlock(AsBlock(block), Rijndael256::BlockOut(block.data(), 32));
    EXPECT_EQ(block, separate);
    cipher.DecryptBlock(AsBlock(block), Rijndael256::BlockOut(block.data(), 32));
    EXPECT_EQ(block, original);
}

TEST(Rijndael256Test, CbcRoundTripPadsToWholeBlocks) {
    const Rijndael256 cipher = MakeCipher(PatternBytes(32, 1));
    const Bytes iv = PatternBytes(32, 2);
    for (std::size_t size : {0u, 1u, 31u, 32u, 33u, 1u << 20}) {
        SCOPED_TRACE(size);
        const Bytes plain = PatternBytes(size, 3);
        const Bytes encrypted = cipher.EncryptCbc(plain, AsBlock(iv));
        // Padding adds 1 to 32 bytes, so a full last block gains another: 31 bytes give 32, but 32
        // give 64 and 0 give 32.
        EXPECT_EQ(encrypted.size(), (size / 32 + 1) * 32);
        const auto decrypted = cipher.DecryptCbc(encrypted, AsBlock(iv));
        ASSERT_TRUE(decrypted.ok()) << decrypted.error();
        EXPECT_EQ(decrypted.value(), plain);
    }
}

// CBC chains the blocks: C0 = E(P0 ^ IV), C1 = E(P1 ^ C0); the last block holds the padding.
TEST(Rijndael256Test, CbcMatchesChainedSingleBlocks) {
    const Rijndael256 cipher = MakeCipher(PatternBytes(32, 4));
    const Bytes iv = PatternBytes(32, 5);
    const Bytes plain = PatternBytes(40, 6);
    const Bytes encrypted = cipher.EncryptCbc(plain, AsBlock(iv));
    ASSERT_EQ(encrypted.size(), 64u);

    Bytes padded = plain;
    // 40 bytes lack 24 to reach 64, and each padding byte holds that count.
    padded.resize(64, 24);
    Bytes expected(64);
    for (std::size_t block = 0; block < 2; ++block) {
        Bytes x(32);
        for (std::size_t i = 0; i < 32; ++i) {
            // With only two blocks, "previous" is the IV or the first block of expected, so index
            // i needs no offset. Block 0 must be encrypted before block 1 reads it.
            const uint8_t previous = block == 0 ? iv[i] : expected[i];
            x[i] = padded[32 * block + i] ^ previous;
        }
        cipher.EncryptBlock(AsBlock(x), Rijndael256::BlockOut(expected.data() + 32 * block, 32));
    }
    EXPECT_EQ(encrypted, expected);
}

TEST(Rijndael256Test, CbcDecryptRejectsBadLengths) {
    const Rijndael256 cipher = MakeCipher(PatternBytes(32));
    const Bytes iv(32);
    // 0 is refused although it is a multiple of 32, because padding makes even an empty message
    // one block long.
    for (std::size_t size : {0u, 1u, 31u, 33u, 63u}) {
        const auto result = cipher.DecryptCbc(Bytes(size), AsBlock(iv));
        EXPECT_FALSE(result.ok()) << size;
        EXPECT_NE(result.error().find("multiple of 32"), std::string::npos) << result.error();
    }
}

// Each last plain block is forged through the IV (P0 = D(C0) ^ IV), so the padding checked is
// exactly the one listed.
TEST(Rijndael256Test, CbcDecryptChecksPadding) {
    const Rijndael256 cipher = MakeCipher(PatternBytes(32, 9));
    const Bytes block = PatternBytes(32, 10);
    Bytes decryptedBlock(32);
    // D(C0) does not depend on the IV, so one decryption serves all the cases.
    cipher.DecryptBlock(AsBlock(block), Rijndael256::BlockOut(decryptedBlock.data(), 32));

    struct Case {
        std::string name;
        Bytes tail;  // the last bytes of the plain block
        bool valid;
    };
    // The last byte states the run length, which must be 1 to 32 with all the bytes in the run
    // equal to it. {2, 3, 3} claims three but starts with 2; {7, 7} claims seven, and the bytes
    // before it come from the pattern.
    const std::vector<Case> cases = {
        {"one byte", {1}, true},           {"full block", Bytes(32, 32), true},
        {"three", {3, 3, 3}, true},        {"zero", {0}, false},
        {"above block size", {33}, false}, {"inconsistent", {2, 3, 3}, false},
        {"short run", {7, 7}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes plain = PatternBytes(32, 11);
        // Only the end of the pattern block is replaced; the bytes before it stay as ordinary
        // data.
        std::copy(c.tail.begin(), c.tail.end(), plain.end() - static_cast<long>(c.tail.size()));
        Bytes iv(32);
        // Decryption computes decryptedBlock ^ iv, so this IV makes it yield exactly plain.
        for (std::size_t i = 0; i < 32; ++i)
            iv[i] = decryptedBlock[i] ^ plain[i];

        const auto result = cipher.DecryptCbc(block, AsBlock(iv));
        ASSERT_EQ(result.ok(), c.valid) << result.error();
        if (c.valid) {
            // The last byte says how many bytes to drop: 3 leaves 29 bytes and 32 leaves none.
            EXPECT_EQ(result.value(), Bytes(plain.begin(), plain.end() - plain.back()));
        } else {
            EXPECT_NE(result.error().find("padding"), std::string::npos) << result.error();
        }
    }
}

}  // namespace
}  // namespace bopli::crypto
