/*
 * Counts ranks over sorted blocks of keys: a lookup finds the block through the array of last
 * keys, then adds the sizes of the earlier blocks to the position inside it. A change that stays
 * within one block updates its last key and the tree in place, while a split or a removed block
 * rebuilds both. Nothing here locks, so a caller that shares an index has to keep writers apart
 * from readers.
 */
#include "server/RankIndex.h"

#include <algorithm>

namespace bopli::server {

namespace {

// Keys per block before it splits in two: 8 KB. Each block holds room for that many from the
// start, so that it never moves.
constexpr std::size_t kMaxBlock = 512;

template <typename Key>
std::vector<Key> NewBlock() {
    std::vector<Key> block;
    // One above the limit, because Insert places the key first and splits afterwards.
    block.reserve(kMaxBlock + 1);
    return block;
}

}  // namespace

// Gives the block count when the key lies beyond every last key; callers must check for that
// before indexing.
std::size_t RankIndex::BlockOf(const Key& key) const {
    const auto it = std::lower_bound(m_lasts.begin(), m_lasts.end(), key);
    return static_cast<std::size_t>(it - m_lasts.begin());
}

int64_t RankIndex::RowsBefore(std::size_t block) const {
    int64_t rows = 0;
    // Each step clears the lowest set bit: for block 6 it adds m_counts[5] (blocks 4 and 5), then
    // m_counts[3] (blocks 0 to 3).
    for (std::size_t i = block; i > 0; i &= i - 1)
        rows += m_counts[i - 1];
    return rows;
}

void RankIndex::AddRows(std::size_t block, int64_t rows) {
    // Each step adds the lowest set bit: with 8 blocks, block 4 updates m_counts[4], [5] and [7].
    for (std::size_t i = block + 1; i <= m_counts.size(); i += i & (~i + 1))
        m_counts[i - 1] += rows;
}

void RankIndex::Reindex() {
    m_lasts.clear();
    m_counts.assign(m_blocks.size(), 0);
    for (std::size_t b = 0; b < m_blocks.size(); ++b) {
        // Needs every block to hold a key, which is why Erase removes a block it empties.
        m_lasts.push_back(m_blocks[b].back());
        m_counts[b] += static_cast<int64_t>(m_blocks[b].size());
        if (const std::size_t parent = b | (b + 1); parent < m_counts.size())
            m_counts[parent] += m_counts[b];
    }
}

void RankIndex::Assign(const std::vector<std::pair<int32_t, int64_t>>& rows) {
    std::vector<Key> keys;
    keys.reserve(rows.size());
    for (const auto& [value, reachedAt] : rows)
        keys.push_back(KeyOf(value, reachedAt));
    std::sort(keys.begin(), keys.end());
    // A row given twice would push the rows behind it down by one.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    // Blocks three quarters full, with room for the rows to come.
    constexpr std::size_t kFill = kMaxBlock * 3 / 4;
    m_blocks.clear();
    for (std::size_t start = 0; start < keys.size(); start += kFill) {
        m_blocks.push_back(NewBlock<Key>());
        const auto from = keys.begin() + static_cast<std::ptrdiff_t>(start);
        m_blocks.back().assign(
            from, from + static_cast<std::ptrdiff_t>(std::min(kFill, keys.size() - start)));
    }
    m_size = keys.size();
    Reindex();
}

void RankIndex::Insert(int32_t value, int64_t reachedAt) {
    const Key key = KeyOf(value, reachedAt);
    if (m_blocks.empty()) {
        m_blocks.push_back(NewBlock<Key>());
        m_blocks.back().push_back(key);
        m_size = 1;
        return Reindex();
    }
    // A key beyond every last key joins the final block.
    const std::size_t b = std::min(BlockOf(key), m_blocks.size() - 1);
    std::vector<Key>& block = m_blocks[b];
    const auto at = std::lower_bound(block.begin(), block.end(), key);
    // A key already here is left alone, so inserting it again does not count it twice.
    if (at != block.end() && *at == key)
        return;
    const auto placed = block.insert(at, key);
    ++m_size;
    if (block.size() <= kMaxBlock) {
        m_lasts[b] = block.back();
        return AddRows(b, 1);
    }
    // The upper half moves to a block of its own; a block that grows at its end only (keys
    // inserted in order) keeps most of its keys.
    const std::size_t keep = placed + 1 == block.end() ? kMaxBlock : block.size() / 2;
    // With 513 keys, an insert in the middle keeps 256 and moves 257, while one at the end keeps
    // 512 and moves 1.
    std::vector<Key> upper = NewBlock<Key>();
    upper.assign(block.begin() + static_cast<std::ptrdiff_t>(keep), block.end());
    block.resize(keep);
    // This may relocate the elements of m_blocks, so `block` must not be used after it.
    m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(b) + 1, std::move(upper));
    Reindex();
}

void RankIndex::Erase(int32_t value, int64_t reachedAt) {
    const Key key = KeyOf(value, reachedAt);
    const std::size_t b = BlockOf(key);
    if (b == m_blocks.size())
        return;
    std::vector<Key>& block = m_blocks[b];
    const auto at = std::lower_bound(block.begin(), block.end(), key);
    if (at == block.end() || *at != key)
        return;
    block.erase(at);
    --m_size;
    if (block.empty()) {
        m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(b));
        return Reindex();
    }
    m_lasts[b] = block.back();
    AddRows(b, -1);
}

bool RankIndex::Contains(int32_t value, int64_t reachedAt) const {
    return AheadOfRow(value, reachedAt).has_value();
}

// The row need not be here: an absent one gets the number of rows that would precede it.
int64_t RankIndex::Ahead(int32_t value, int64_t reachedAt) const {
    const Key key = KeyOf(value, reachedAt);
    const std::size_t b = BlockOf(key);
    if (b == m_blocks.size())
        return static_cast<int64_t>(m_size);
    const std::vector<Key>& block = m_blocks[b];
    return RowsBefore(b) + (std::lower_bound(block.begin(), block.end(), key) - block.begin());
}

std::optional<int64_t> RankIndex::AheadOfRow(int32_t value, int64_t reachedAt) const {
    const Key key = KeyOf(value, reachedAt);
    const std::size_t b = BlockOf(key);
    if (b == m_blocks.size())
        return std::nullopt;
    const std::vector<Key>& block = m_blocks[b];
    const auto at = std::lower_bound(block.begin(), block.end(), key);
    if (at == block.end() || *at != key)
        return std::nullopt;
    return RowsBefore(b) + (at - block.begin());
}

}  // namespace bopli::server
