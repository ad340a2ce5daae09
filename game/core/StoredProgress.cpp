/*
 * Turns saved values of uncertain type into usable ones without writing anything back to the
 * store. Each reader fetches an optional int, float or string and falls back to the caller's
 * default when the key is absent. Numbers travel as long long until they have been checked against
 * the range, so an oversized one is judged before it is narrowed to int. Warnings show both the
 * stored value and what is used instead.
 */
#include "game/core/StoredProgress.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/core/Log.h"

namespace bopli::StoredProgress {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A whole decimal number, which may lie outside int.
std::optional<long long> ParseWhole(std::string_view text) {
    text = Trimmed(text);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses text with a tail, such as "12abc", where parsing stops at the "a". A
    // number too large for long long comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// ReadSkinList parses the number forms again, so they must stay free of quotes. Text is cut to 40
// characters to keep a damaged value from flooding the log.
std::string Describe(const StoredValue& value) {
    if (const int* i = std::get_if<int>(&value))
        return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value))
        return fmt::format("{}", *f);
    return fmt::format("'{}'", std::get<std::string>(value).substr(0, 40));
}

bool InRange(long long value, IntRange range) {
    return value >= range.min && value <= range.max;
}

// With a range of 0 to 99, a stored 150 becomes 99 under Clamp and defaultValue under Default. The
// default itself is not checked against the range.
int Bounded(long long value, int defaultValue, IntRange range) {
    if (InRange(value, range))
        return static_cast<int>(value);
    if (range.outside == OutOfRange::Default)
        return defaultValue;
    return static_cast<int>(std::clamp<long long>(value, range.min, range.max));
}

// The whole number a stored value holds, if any.
std::optional<long long> WholeNumberOf(const StoredValue& value) {
    if (const int* i = std::get_if<int>(&value))
        return *i;
    if (const float* f = std::get_if<float>(&value)) {
        if (!std::isfinite(*f))
            return std::nullopt;
        // Rounds to the nearest whole number, so 2.6 becomes 3. The bounds keep the cast within
        // long long, since converting a larger floating value is undefined.
        return static_cast<long long>(std::clamp(std::round(static_cast<double>(*f)), -1e18, 1e18));
    }
    return ParseWhole(std::get<std::string>(value));
}

struct SkinList {
    std::vector<int> skins;
    int dropped = 0;
};

// With a range of 0 to 9, "1,,x,3" gives the skins 1 and 3 and two dropped entries. Order and
// duplicates are kept.
SkinList ParseSkins(std::string_view text, IntRange range) {
    SkinList list;
    // The test is <= so that the empty piece after a trailing comma is counted too; empty text
    // gives one dropped entry.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find(',', begin), text.size());
        const std::string_view piece = text.substr(begin, end - begin);
        // ParseWhole would accept surrounding blanks; this comparison makes an entry such as " 2"
        // count as dropped.
        const std::optional<long long> skin =
            piece == Trimmed(piece) ? ParseWhole(piece) : std::nullopt;
        if (skin && InRange(*skin, range)) {
            list.skins.push_back(static_cast<int>(*skin));
        } else {
            ++list.dropped;
        }
        begin = end + 1;
    }
    return list;
}

}  // namespace

int ReadInt(const KeyValueStore& store, const std::string& key, int defaultValue, IntRange range) {
    const std::optional<StoredValue> stored = store.GetValue(key);
    if (!stored)
        return defaultValue;
    const std::optional<long long> whole = WholeNumberOf(*stored);
    const int value = whole ? Bounded(*whole, defaultValue, range) : defaultValue;
    // Reading *whole is valid here because a stored int always has a whole number, and other types
    // stop at the first test. Text "5" is therefore used as 5 but still warned about.
    if (!std::holds_alternative<int>(*stored) || !InRange(*whole, range)) {
        Log::Warning("saved progress: \"{}\" holds {}, not a whole number from {} to {}; using {}",
                     key, Describe(*stored), range.min, range.max, value);
    }
    return value;
}

std::string ReadString(const KeyValueStore& store, const std::string& key,
                       const std::string& defaultValue) {
    const std::optional<StoredValue> stored = store.GetValue(key);
    if (!stored)
        return defaultValue;
    if (const std::string* text = std::get_if<std::string>(&*stored))
        return *text;
    Log::Warning("saved progress: \"{}\" holds {}, not a text; using '{}'", key, Describe(*stored),
                 defaultValue);
    return defaultValue;
}

std::vector<int> ReadSkinList(const KeyValueStore& store, const std::string& key,
                              const std::string& defaultValue, IntRange range) {
    const std::optional<StoredValue> stored = store.GetValue(key);
    if (!stored)
        return ParseSkins(defaultValue, range).skins;
    // The game writes text; a single number is read as a list of one.
    const std::string text = std::holds_alternative<std::string>(*stored)
                                 ? std::get<std::string>(*stored)
                                 : Describe(*stored);
    SkinList list = ParseSkins(text, range);
    // The default list passes through the same range filter, so the result can be empty if none of
    // its entries fit.
    if (list.skins.empty())
        list.skins = ParseSkins(defaultValue, range).skins;
    // A float is reported even when its entry was kept, while a single int within the range passes
    // silently.
    if (list.dropped > 0 || std::holds_alternative<float>(*stored)) {
        Log::Warning("saved progress: \"{}\" holds {}; kept the skins from {} to {}: {}", key,
                     Describe(*stored), range.min, range.max, fmt::join(list.skins, ","));
    }
    return list.skins;
}

}  // namespace bopli::StoredProgress
