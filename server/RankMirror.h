#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/LeaderboardTypes.h"
#include "server/RankIndex.h"
#include "server/RedisPipeline.h"

namespace boost::asio {
class io_context;
}

namespace bopli::server {

// The moment a sorted-set member was reached: its tick of the clock, from the inverted tick
// that starts the member; none when the member has another shape.
std::optional<int64_t> MemberTick(std::string_view member);

// The keys a rank mirror reads.
struct RankMirrorKeys {
    std::array<std::string, 3> sets;  // by ordering
    std::string version;              // the number of the last change
    std::string changes;              // the change stream, entry "0-<version>" per change
};

// One RankIndex per ordering of a Redis store, held by this process, so that a rank is
// counted here in O(log n) instead of by Redis. A thread of its own loads the sorted sets
// (scanned in chunks while the writes go on) and then follows the change stream that every
// write adds to atomically with itself; the changes during the load are applied after it,
// and applying one again changes nothing. It loads again from the start whenever it may have
// missed a change: the connection dropped (Redis may have restarted), the stream was trimmed
// past the last change applied, or the version went back. Until then it answers nothing.
class RankMirror {
public:
    RankMirror(RedisPipeline::Connector connect, RankMirrorKeys keys);
    ~RankMirror();
    RankMirror(const RankMirror&) = delete;
    RankMirror& operator=(const RankMirror&) = delete;

    // How many rows rank before the row (value, reachedAt) of the ordering, once every change
    // up to `version` is in; none while the mirror is behind it or not loaded, or when it
    // does not hold that row (the row moved since it was read).
    std::optional<int64_t> Ahead(Ordering ordering, int32_t value, int64_t reachedAt,
                                 int64_t version) const;

    // Whether every change up to `version` is in.
    bool Holds(int64_t version) const {
        return m_ready.load(std::memory_order_acquire) &&
               m_applied.load(std::memory_order_acquire) >= version;
    }
    // Waits up to the bound for `version` on this thread; false when it is not in by then.
    bool WaitFor(int64_t version);
    // Calls `then` on `loop`, from the loop's thread, once `version` is in or the bound has
    // passed, whichever comes first; the loop goes on serving meanwhile.
    void AfterHolding(boost::asio::io_context& loop, int64_t version,
                      std::function<void()> then) const;

    // How long a rank waits for the mirror before Redis counts it instead.
    static constexpr std::chrono::milliseconds kWait{5};

private:
    // A row that moves from one (value, moment) to another, or a new row.
    struct Move {
        int ordering;
        std::optional<std::pair<int32_t, int64_t>> from;
        std::pair<int32_t, int64_t> to;
    };
    struct Change {
        int64_t version;
        std::vector<Move> moves;
    };

    void Run();
    bool Load(redisContext* context);
    void Follow(redisContext* context);
    // The changes after `after`, at most `count`, waiting up to `blockMs` (none: no wait) for
    // the first; throws StoreError when the connection fails.
    std::vector<Change> ReadChanges(redisContext* context, int64_t after, int count,
                                    std::optional<int> blockMs);
    std::vector<std::string> ChangesCommand(int64_t after, int count,
                                            std::optional<int> blockMs) const;
    static std::vector<Change> ParseChanges(const redisReply* reply);
    int64_t ReadVersion(redisContext* context);
    static void ApplyTo(std::array<RankIndex, 3>& indexes, const Change& change);
    void Publish();
    void Unready(const std::string& reason);
    void Pause(std::chrono::milliseconds time);

    RedisPipeline::Connector m_connect;
    RankMirrorKeys m_keys;
    mutable std::shared_mutex m_indexMutex;
    std::array<RankIndex, 3> m_indexes;
    std::atomic<bool> m_ready{false};
    std::atomic<int64_t> m_applied{0};
    std::mutex m_waitMutex;
    std::condition_variable m_appliedChanged;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

}  // namespace bopli::server
