#pragma once

#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <functional>
#include <utility>

namespace bopli::server {

// The rows of one ordering in rank order, counted in O(log n): larger values first, equal
// values by the moment reached. Moments are unique, so every row has a key of its own.
class RankIndex {
public:
    void Insert(int32_t value, int64_t reachedAt) { m_tree.insert(Key(value, reachedAt)); }
    void Erase(int32_t value, int64_t reachedAt) { m_tree.erase(Key(value, reachedAt)); }
    bool Contains(int32_t value, int64_t reachedAt) const {
        return m_tree.find(Key(value, reachedAt)) != m_tree.end();
    }
    // How many rows rank before this one.
    int64_t Ahead(int32_t value, int64_t reachedAt) const {
        return static_cast<int64_t>(m_tree.order_of_key(Key(value, reachedAt)));
    }
    std::size_t size() const { return m_tree.size(); }

private:
    using Entry = std::pair<int64_t, int64_t>;  // (-value, moment)
    static Entry Key(int32_t value, int64_t reachedAt) { return {-int64_t{value}, reachedAt}; }

    __gnu_pbds::tree<Entry, __gnu_pbds::null_type, std::less<Entry>, __gnu_pbds::rb_tree_tag,
                     __gnu_pbds::tree_order_statistics_node_update>
        m_tree;
};

}  // namespace bopli::server
