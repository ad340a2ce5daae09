/*
 * Serves an ordering's top rows as ready JSON, kept with the time they were read. `m_mutex` guards
 * the entries and is held briefly, while `m_reading` admits one store read at a time.
 */
#include "server/TopRowsCache.h"

#include "server/RowJson.h"

namespace bopli::server {

TopRowsCache::TopRowsCache(LeaderboardStore& store, int count, Clock::duration maxAge)
    : m_store(store), m_count(count), m_maxAge(maxAge) {}

std::shared_ptr<const std::string> TopRowsCache::Read(Ordering ordering) {
    nlohmann::json rows = nlohmann::json::array();
    for (const RankRow& row : m_store.Top(ordering, m_count))
        rows.push_back(RowJson(row));
    return std::make_shared<const std::string>(rows.dump());
}

std::shared_ptr<const std::string> TopRowsCache::GetFresh(Ordering ordering) {
    std::lock_guard lock(m_mutex);
    const Entry& entry = m_entries[static_cast<int>(ordering)];
    if (entry.json && Clock::now() - entry.readAt < m_maxAge)
        return entry.json;
    return nullptr;
}

std::shared_ptr<const std::string> TopRowsCache::Get(Ordering ordering) {
    if (m_maxAge <= Clock::duration::zero())
        return Read(ordering);
    Entry& entry = m_entries[static_cast<int>(ordering)];
    std::shared_ptr<const std::string> held;
    {
        std::lock_guard lock(m_mutex);
        held = entry.json;
        if (held && Clock::now() - entry.readAt < m_maxAge)
            return held;
    }
    std::unique_lock reading(m_reading, std::defer_lock);
    // Old rows are returned at once if another request is already reading. With none held yet, the
    // request has to wait its turn.
    if (held && !reading.try_lock())
        return held;
    if (!held)
        reading.lock();
    std::shared_ptr<const std::string> fresh = Read(ordering);
    std::lock_guard lock(m_mutex);
    // Stamped after the read, so the rows' age does not include the time the store took.
    entry = {fresh, Clock::now()};
    return fresh;
}

}  // namespace bopli::server
