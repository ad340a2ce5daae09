#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace bopli::server {

// The rows of one ordering in rank order, counted in O(log n): larger values first, equal
// values by the moment reached. Moments are unique, so every row has a key of its own. The
// keys sit in sorted blocks of a few kilobytes, with the last key of each block beside the
// others and the block sizes summed in a Fenwick tree: a rank reads a few cache lines, and a
// row costs about 25 bytes.
class RankIndex {
public:
    // Replaces every row with these (value, moment) pairs, given in any order: a load.
    void Assign(const std::vector<std::pair<int32_t, int64_t>>& rows);
    void Insert(int32_t value, int64_t reachedAt);
    void Erase(int32_t value, int64_t reachedAt);
    bool Contains(int32_t value, int64_t reachedAt) const;
    // How many rows rank before this one.
    int64_t Ahead(int32_t value, int64_t reachedAt) const;
    // As Ahead, for a row that is here only: none when it is not.
    std::optional<int64_t> AheadOfRow(int32_t value, int64_t reachedAt) const;
    std::size_t size() const { return m_size; }

private:
    // Plain data, so that a block moves its keys with memmove.
    struct Key {
        int64_t negatedValue;
        int64_t reachedAt;
        auto operator<=>(const Key&) const = default;
    };
    static Key KeyOf(int32_t value, int64_t reachedAt) { return {-int64_t{value}, reachedAt}; }

    // The block that holds the key, or would: the first whose last key is not below it.
    std::size_t BlockOf(const Key& key) const;
    // Rows in the blocks before `block`.
    int64_t RowsBefore(std::size_t block) const;
    void AddRows(std::size_t block, int64_t rows);
    // Lasts and sums again after blocks were split or removed.
    void Reindex();

    std::vector<std::vector<Key>> m_blocks;
    std::vector<Key> m_lasts;       // the last key of each block
    std::vector<int64_t> m_counts;  // Fenwick tree over the block sizes
    std::size_t m_size = 0;
};

}  // namespace bopli::server
