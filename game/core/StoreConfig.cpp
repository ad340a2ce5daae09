/*
 * Turns the store's JSON text into three lists of skins and goes on past bad content instead of
 * stopping at it. Parse checks the root, then a MemberReader walks each named array and makes a
 * nested reader for each object in it, and all readers append to one problem list. A bad member
 * leaves its field at the default, so the caller gets a usable configuration whatever the text
 * holds.
 */
#include "game/core/StoreConfig.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace bopli {

namespace {

using nlohmann::json;

// Reads the members of one JSON value by name, noting each malformed one with its path.
class MemberReader {
public:
    // The value and the problem list are held by reference and must outlive the reader. The root's
    // path is empty, so its members are reported as "/coin_skins" and the like.
    MemberReader(const json& value, std::string path, std::vector<std::string>& problems)
        : m_value(value), m_path(std::move(path)), m_problems(problems) {}

    void Int(const char* name, int32_t& field) {
        const json* member = Find(name);
        if (!member)
            return;
        // A number written with a fraction, such as 5.0, is not an integer here and is reported;
        // so is an explicit null.
        if (!member->is_number_integer() || !FitsInt32(*member)) {
            Problem(name, fmt::format("expected a 32-bit integer, found {}", member->dump()));
            return;
        }
        field = member->get<int32_t>();
    }

    template <typename Entry, typename ReadEntry>
    void Array(const char* name, std::vector<Entry>& list, ReadEntry readEntry) {
        const json* member = Find(name);
        if (!member)
            return;
        if (!member->is_array()) {
            Problem(name, fmt::format("expected an array, found {}", member->dump()));
            return;
        }
        // Elements that are not objects are skipped, so the list can be shorter than the array.
        // With a bad element 1 among three, element 2 lands at list index 1 but is still reported
        // as ".../2".
        for (std::size_t i = 0; i < member->size(); ++i) {
            const json& element = (*member)[i];
            const std::string path = fmt::format("{}/{}/{}", m_path, name, i);
            if (!element.is_object()) {
                m_problems.push_back(
                    fmt::format("{}: expected an object, found {}", path, element.dump()));
                continue;
            }
            MemberReader entry(element, path, m_problems);
            // The entry is added before its members are read, so one with bad members stays in the
            // list with defaults in their place.
            readEntry(entry, list.emplace_back());
        }
    }

private:
    const json* Find(const char* name) const {
        auto it = m_value.find(name);
        return it == m_value.end() ? nullptr : &*it;
    }
    // The parser stores non-negative integers as unsigned, and those are compared before any
    // signed conversion: 18446744073709551615 read as int64_t would become -1 and pass. 3000000000
    // is refused by the same test.
    static bool FitsInt32(const json& number) {
        if (number.is_number_unsigned())
            return number.get<uint64_t>() <= std::numeric_limits<int32_t>::max();
        const int64_t value = number.get<int64_t>();
        return value >= std::numeric_limits<int32_t>::min() &&
               value <= std::numeric_limits<int32_t>::max();
    }
    void Problem(const char* name, const std::string& what) {
        m_problems.push_back(fmt::format("{}/{}: {}", m_path, name, what));
    }

    const json& m_value;
    std::string m_path;
    std::vector<std::string>& m_problems;
};

}  // namespace

StoreConfig StoreConfig::Parse(const std::string& text, std::vector<std::string>& problems) {
    StoreConfig config;
    // With no callback and exceptions turned off, malformed text gives a discarded value rather
    // than a throw.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        problems.push_back("/: not valid JSON");
        return config;
    }
    if (!root.is_object()) {
        problems.push_back(fmt::format("/: expected an object, found {}", root.type_name()));
        return config;
    }
    MemberReader reader(root, "", problems);
    reader.Array("premium_skins", config.premium_skins, [](MemberReader& r, PremiumSkinConfig& e) {
        r.Int("id", e.id);
        r.Int("skin", e.skin);
        r.Int("coin_ads", e.coin_ads);
    });
    reader.Array("coin_skins", config.coin_skins, [](MemberReader& r, CoinSkinConfig& e) {
        r.Int("id", e.id);
        r.Int("price", e.price);
        r.Int("skin", e.skin);
        r.Int("coin_ads", e.coin_ads);
    });
    reader.Array("rescue_skins", config.rescue_skins, [](MemberReader& r, RescueSkinConfig& e) {
        r.Int("id", e.id);
        r.Int("skin", e.skin);
        r.Int("level", e.level);
        r.Int("coin_ads", e.coin_ads);
    });
    return config;
}

StoreConfig StoreConfig::Parse(const std::string& text) {
    std::vector<std::string> problems;
    StoreConfig config = Parse(text, problems);
    for (const std::string& problem : problems)
        Log::Error("store configuration {}", problem);
    return config;
}

}  // namespace bopli
