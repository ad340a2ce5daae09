/*
 * Encodes and decodes Base64 by handing groups to OpenSSL, or to the portable code on Emscripten
 * builds. Decode first drops whitespace, checks characters and length, and completes the padding,
 * so either backend gets groups of four with any '=' at the end. Both DecodeGroups variants leave
 * out the bytes that padding stands for.
 */
#include "engine/crypto/Base64.h"

#include <fmt/format.h>

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include "engine/crypto/PortableCrypto.h"
#else
#include <openssl/evp.h>
#endif

namespace bopli::crypto {

namespace {

#ifdef __EMSCRIPTEN__
std::string EncodeGroups(std::span<const uint8_t> data) {
    return portable::EncodeBase64(data);
}

// Whole padded groups; the bytes without the padding's, or empty when refused.
std::optional<std::vector<uint8_t>> DecodeGroups(const std::string& groups, std::size_t) {
    return portable::DecodeBase64(groups);
}
#else
// Whole groups per OpenSSL call, so the lengths passed as int stay small.
constexpr std::size_t kGroupsPerCall = 1 << 18;

std::string EncodeGroups(std::span<const uint8_t> data) {
    // A multiple of 3, so that only the last chunk can end in padding and the pieces join into one
    // valid encoding.
    const std::size_t chunk = 3 * kGroupsPerCall;
    // Each started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8, plus 1
    // for the NUL. The next chunk overwrites that NUL, and the final resize cuts off the last one.
    std::string out((data.size() + 2) / 3 * 4 + 1, '\0');  // EVP_EncodeBlock appends a NUL
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < data.size(); offset += chunk) {
        const std::size_t n = std::min(chunk, data.size() - offset);
        written += static_cast<std::size_t>(
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                            data.data() + offset, static_cast<int>(n)));
    }
    out.resize(written);
    return out;
}

std::optional<std::vector<uint8_t>> DecodeGroups(const std::string& groups, std::size_t padding) {
    // A multiple of 4, so no group is split between two calls.
    const std::size_t chunk = 4 * kGroupsPerCall;
    std::vector<uint8_t> out(groups.size() / 4 * 3);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < groups.size(); offset += chunk) {
        const std::size_t n = std::min(chunk, groups.size() - offset);
        const int decoded = EVP_DecodeBlock(
            out.data() + written, reinterpret_cast<const unsigned char*>(groups.data() + offset),
            static_cast<int>(n));
        if (decoded < 0)
            return std::nullopt;
        written += static_cast<std::size_t>(decoded);
    }
    // EVP_DecodeBlock counts the bytes of the padding as output.
    out.resize(written - padding);
    return out;
}
#endif

bool IsWhitespace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// Quotes visible ASCII; spaces, control characters and bytes from 0x7f up appear in hex, which
// keeps the error message readable.
std::string Describe(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7f)
        return fmt::format("'{}'", c);
    return fmt::format("byte 0x{:02x}", byte);
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> data) {
    return EncodeGroups(data);
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Result<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    using R = Result<std::vector<uint8_t>>;
    // Written in place rather than appended: a resource's megabytes pass through here.
    std::string clean(text.size(), '\0');
    std::size_t kept = 0;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsWhitespace(c))
            continue;
        if (c == '=') {
            // Padding is counted but also kept in the text; once one '=' is seen, a later digit is
            // refused below.
            ++padding;
        } else if (!IsAlphabet(c) || padding > 0) {
            return R::Failure(fmt::format("invalid Base64: {} at offset {}", Describe(c), i));
        }
        clean[kept++] = c;
    }
    clean.resize(kept);
    const std::size_t digits = clean.size() - padding;
    const std::size_t tail = digits % 4;  // digits of the last, partial group
    // A single leftover digit holds 6 bits, too few for a byte. Padding may be absent, but when
    // present it must complete the group: "TWE=" passes with 4 characters, "TWE==" fails with 5.
    const bool lengthOk = tail != 1 && (padding == 0 || (padding <= 2 && clean.size() % 4 == 0));
    if (!lengthOk) {
        return R::Failure(
            fmt::format("invalid Base64: {} characters with {} padding is not a possible length",
                        digits, padding));
    }
    // The subtraction below cannot wrap, because the length check leaves padding either 0 or equal
    // to missing. "TWE" has a tail of 3, so missing is 1 and one '=' is appended.
    const std::size_t missing = tail == 0 ? 0 : 4 - tail;
    clean.append(missing - padding, '=');

    std::optional<std::vector<uint8_t>> out = DecodeGroups(clean, missing);
    if (!out)
        return R::Failure("invalid Base64: rejected by the decoder");
    return std::move(*out);
}

}  // namespace bopli::crypto
