/*
 * Copies three Redis sorted sets into in-memory rank indexes on a background thread and keeps them
 * current from a change stream. Run connects, Load builds fresh indexes and swaps them in, and
 * Follow applies later changes strictly in version order; a StoreError on the way marks the mirror
 * unready and starts the cycle again. Readers first check the ready flag and the applied version
 * through Holds, then take the index lock shared. The wait mutex guards no index data: it only
 * makes sure that sleeping waiters do not miss a wake-up.
 */
#include "server/RankMirror.h"

#include <hiredis/hiredis.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <charconv>
#include <memory>

#include "server/LeaderboardStore.h"
#include "server/ServerLog.h"

namespace bopli::server {

namespace {

using Clock = std::chrono::steady_clock;

// Members scanned per command while loading: small enough that Redis stays responsive.
constexpr const char* kScanCount = "1000";
// Changes read per command while loading, and while following the stream.
constexpr int kCatchUpCount = 10000;
constexpr int kFollowCount = 1000;
// How long one read of the stream waits for a change; then the version is checked.
constexpr int kBlockMs = 100;
// Changes applied per hold of the index lock, so that ranks do not wait long behind them.
constexpr std::size_t kChangesPerLock = 64;
constexpr std::chrono::microseconds kPollInterval{100};
constexpr std::chrono::milliseconds kRetryPause{200};
// The first member of the clock, inverted: see the scripts.
constexpr int64_t kInvertedTicks = 999999999999999;

// Null, nil and integer replies give an empty view, which ParseInteger then rejects. The view
// points into the reply and must not outlive it.
std::string_view Text(const redisReply* reply) {
    return reply && (reply->type == REDIS_REPLY_STRING || reply->type == REDIS_REPLY_STATUS)
               ? std::string_view(reply->str, reply->len)
               : std::string_view();
}

// Takes one number off the front of the text and leaves the rest, so repeated calls walk through a
// list such as "5 100 7 200". Spaces are skipped by hand because from_chars does not accept them.
// A number too large for the type fails like a missing one.
template <typename Number>
bool ReadNumber(std::string_view& text, Number& number) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc())
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// The whole text has to be one integer: "12" passes, while "12.5", "12 " and an empty text throw.
int64_t ParseInteger(std::string_view text, const char* what) {
    int64_t number = 0;
    if (!ReadNumber(text, number) || !text.empty())
        throw StoreError(std::string("redis: ") + what + " is not a number");
    return number;
}

// Passes lengths along with the pointers, so that keys and values may hold spaces or zero bytes. A
// missing reply means the connection failed, and an error reply means Redis refused the command;
// both become a StoreError.
RedisReply Command(redisContext* context, const std::vector<std::string>& arguments) {
    std::vector<const char*> pointers;
    std::vector<size_t> lengths;
    for (const std::string& argument : arguments) {
        pointers.push_back(argument.data());
        lengths.push_back(argument.size());
    }
    RedisReply reply(static_cast<redisReply*>(redisCommandArgv(
        context, static_cast<int>(pointers.size()), pointers.data(), lengths.data())));
    if (!reply)
        throw StoreError(std::string("redis: ") + context->errstr);
    if (reply->type == REDIS_REPLY_ERROR)
        throw StoreError("redis: " + std::string(reply->str, reply->len));
    return reply;
}

// Sends the commands together and reads their replies in order.
std::vector<RedisReply> Exchange(redisContext* context,
                                 const std::vector<std::vector<std::string>>& commands) {
    for (const std::vector<std::string>& arguments : commands) {
        std::vector<const char*> pointers;
        std::vector<size_t> lengths;
        for (const std::string& argument : arguments) {
            pointers.push_back(argument.data());
            lengths.push_back(argument.size());
        }
        redisAppendCommandArgv(context, static_cast<int>(pointers.size()), pointers.data(),
                               lengths.data());
    }
    std::vector<RedisReply> replies;
    // The commands are only buffered until the first redisGetReply writes them out, which makes
    // the whole exchange one round trip.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        void* raw = nullptr;
        if (redisGetReply(context, &raw) != REDIS_OK)
            throw StoreError(std::string("redis: ") + context->errstr);
        replies.emplace_back(static_cast<redisReply*>(raw));
        // Throwing here leaves later replies unread on the connection, so the context must not be
        // used again; Run opens a new one.
        if (replies.back()->type == REDIS_REPLY_ERROR)
            throw StoreError("redis: " + std::string(replies.back()->str, replies.back()->len));
    }
    return replies;
}

}  // namespace

// Expects exactly 15 digits and a colon: "999999999999000:ab" gives 999999999999999 -
// 999999999999000 = 999. A later moment thus has a smaller prefix. The length is tested first so
// that reading the colon's position stays in bounds.
std::optional<int64_t> MemberTick(std::string_view member) {
    constexpr std::size_t kDigits = 15;
    int64_t inverted = 0;
    if (member.size() <= kDigits || member[kDigits] != ':' ||
        std::from_chars(member.data(), member.data() + kDigits, inverted).ptr !=
            member.data() + kDigits)
        return std::nullopt;
    return kInvertedTicks - inverted;
}

// The thread starts in the initializer list, so m_thread must stay the last member declared: Run
// uses the others, which have to be constructed by then.
RankMirror::RankMirror(RedisPipeline::Connector connect, RankMirrorKeys keys)
    : m_connect(std::move(connect)), m_keys(std::move(keys)), m_thread([this] { Run(); }) {}

RankMirror::~RankMirror() {
    {
        // Set under the mutex, or a waiter that has just tested the flag could fall asleep after
        // the notification and miss it.
        std::lock_guard lock(m_waitMutex);
        m_stopping = true;
    }
    m_appliedChanged.notify_all();
    // Waits for the command in progress to end, which while following may be a stream read blocked
    // for up to kBlockMs.
    m_thread.join();
}

std::optional<int64_t> RankMirror::Ahead(Ordering ordering, int32_t value, int64_t reachedAt,
                                         int64_t version) const {
    // The index may move on between this check and the lock. A row that changed meanwhile has
    // another key, so the lookup finds none instead of ranking an outdated row.
    if (!Holds(version))
        return std::nullopt;
    std::shared_lock lock(m_indexMutex);
    return m_indexes[static_cast<int>(ordering)].AheadOfRow(value, reachedAt);
}

bool RankMirror::WaitFor(int64_t version) {
    if (Holds(version))
        return true;
    // A load under way is not waited for; the caller can turn to Redis at once.
    if (!m_ready)
        return false;
    std::unique_lock lock(m_waitMutex);
    // Also wakes when the mirror becomes unready or stops, so the result has to be tested once
    // more below.
    m_appliedChanged.wait_for(lock, kWait,
                              [&] { return Holds(version) || !m_ready || m_stopping; });
    return Holds(version);
}

// Polls with a timer, since waiting on the condition variable would block the loop. `then` is not
// told the outcome and has to ask the mirror again. The first step runs inside this call, so call
// it on the loop's thread and expect `then` to run before it returns. The mirror must outlive the
// poll, which holds a bare pointer to it.
void RankMirror::AfterHolding(boost::asio::io_context& loop, int64_t version,
                              std::function<void()> then) const {
    struct Poll {
        const RankMirror* mirror;
        int64_t version;
        Clock::time_point deadline;
        boost::asio::steady_timer timer;
        std::function<void()> then;

        static void Step(const std::shared_ptr<Poll>& poll) {
            const RankMirror& mirror = *poll->mirror;
            if (mirror.Holds(poll->version) || !mirror.m_ready || Clock::now() >= poll->deadline)
                return poll->then();
            poll->timer.expires_after(kPollInterval);
            // The handler shares ownership of the poll, which keeps the timer and the callback
            // alive until the last step.
            poll->timer.async_wait([poll](boost::system::error_code) { Step(poll); });
        }
    };
    Poll::Step(std::make_shared<Poll>(Poll{this, version, Clock::now() + kWait,
                                           boost::asio::steady_timer(loop), std::move(then)}));
}

// Load returns false, and Follow returns at all, only when stopping; every other way out is an
// exception. The connector has to report failure as a StoreError, the one type caught here. The
// pause keeps an unreachable Redis from being retried in a tight loop.
void RankMirror::Run() {
    while (!m_stopping) {
        try {
            RedisContext context = m_connect();
            if (Load(context.get()))
                Follow(context.get());
        } catch (const StoreError& error) {
            Unready(error.what());
        }
        Pause(kRetryPause);
    }
}

// A missing key counts as version 0, so a store without one can still load. If the key disappears
// later, Follow sees 0 below its own version and forces a reload.
int64_t RankMirror::ReadVersion(redisContext* context) {
    RedisReply reply = Command(context, {"GET", m_keys.version});
    return reply->type == REDIS_REPLY_NIL ? 0 : ParseInteger(Text(reply.get()), "the version");
}

// XREAD returns the entries after the id given, so "0-41" asks for version 42 onwards. Without
// BLOCK it answers at once; a BLOCK of 0 would wait without end.
std::vector<std::string> RankMirror::ChangesCommand(int64_t after, int count,
                                                    std::optional<int> blockMs) const {
    std::vector<std::string> command = {"XREAD", "COUNT", std::to_string(count)};
    if (blockMs)
        command.insert(command.end(), {"BLOCK", std::to_string(*blockMs)});
    command.insert(command.end(), {"STREAMS", m_keys.changes, "0-" + std::to_string(after)});
    return command;
}

std::vector<RankMirror::Change> RankMirror::ReadChanges(redisContext* context, int64_t after,
                                                        int count, std::optional<int> blockMs) {
    return ParseChanges(Command(context, ChangesCommand(after, count, blockMs)).get());
}

std::vector<RankMirror::Change> RankMirror::ParseChanges(const redisReply* reply) {
    std::vector<Change> changes;
    // XREAD answers nil, not an empty array, when there is nothing new.
    if (reply->type != REDIS_REPLY_ARRAY || reply->elements == 0)
        return changes;
    // One stream was asked for, so only the first element matters: a pair of the stream's name and
    // its entries, each entry being an id and a flat list of fields and values.
    const redisReply* stream = reply->element[0];
    if (stream->type != REDIS_REPLY_ARRAY || stream->elements < 2 ||
        stream->element[1]->type != REDIS_REPLY_ARRAY)
        throw StoreError("redis: the change stream has the wrong shape");
    const redisReply* entries = stream->element[1];
    for (std::size_t e = 0; e < entries->elements; ++e) {
        const redisReply* entry = entries->element[e];
        if (entry->type != REDIS_REPLY_ARRAY || entry->elements < 2 ||
            entry->element[1]->type != REDIS_REPLY_ARRAY)
            throw StoreError("redis: a change has the wrong shape");
        std::string_view id = Text(entry->element[0]);
        if (!id.starts_with("0-"))
            throw StoreError("redis: a change has an id of another kind");
        Change change{ParseInteger(id.substr(2), "a change id"), {}};
        const redisReply* fields = entry->element[1];
        for (std::size_t f = 0; f + 1 < fields->elements; f += 2) {
            const std::optional<Ordering> ordering =
                ParseOrdering(std::string(Text(fields->element[f])));
            std::string_view text = Text(fields->element[f + 1]);
            std::array<int64_t, 4> numbers{};
            int read = 0;
            while (read < 4 && ReadNumber(text, numbers[read]))
                ++read;
            // Only two or four numbers are valid; a fifth stays in the text and is refused here.
            if (!ordering || !text.empty() || (read != 2 && read != 4))
                throw StoreError("redis: a change has the wrong shape");
            Move move{static_cast<int>(*ordering), std::nullopt, {}};
            if (read == 4)
                move.from = {static_cast<int32_t>(numbers[0]), numbers[1]};
            // The target is the last pair read: "5 100 7 200" moves (5, 100) to (7, 200), while "7
            // 200" adds (7, 200) with nothing to erase.
            move.to = {static_cast<int32_t>(numbers[read - 2]), numbers[read - 1]};
            change.moves.push_back(move);
        }
        changes.push_back(std::move(change));
    }
    return changes;
}

// Erasing an absent row and inserting a present one both do nothing, so changes the scan has
// already seen can be applied again. If it saw both (5, 100) and (7, 200) of one move, the erase
// removes the old row and the insert finds the new one. Changes must come in version order, or an
// old position could be put back.
void RankMirror::ApplyTo(std::array<RankIndex, 3>& indexes, const Change& change) {
    for (const Move& move : change.moves) {
        RankIndex& index = indexes[move.ordering];
        if (move.from)
            index.Erase(move.from->first, move.from->second);
        index.Insert(move.to.first, move.to.second);
    }
}

// The sets are scanned while the writes go on, so a row may be seen before or after a change
// of it, or both; the changes since the version read first then bring every row to where it
// is now, whatever the scan saw.
bool RankMirror::Load(redisContext* context) {
    const Clock::time_point started = Clock::now();
    // Read before the first scan: a change made between a scan and a later version read could be
    // missing from both the rows and the pending changes.
    int64_t last = ReadVersion(context);
    std::vector<Change> pending;
    auto keep = [&](std::vector<Change> changes) {
        for (Change& change : changes) {
            // Versions have to follow one another without a gap; after version 41 only 42 is
            // accepted.
            if (change.version != last + 1)
                throw StoreError("redis: the change stream was trimmed during the load");
            last = change.version;
            pending.push_back(std::move(change));
        }
    };
    // One round trip scans a chunk of each set and reads the changes so far, before the
    // stream is trimmed past them.
    std::array<std::vector<std::pair<int32_t, int64_t>>, 3> rows;
    std::array<std::string, 3> cursors = {"0", "0", "0"};
    std::array<bool, 3> scanned = {false, false, false};
    while (std::find(scanned.begin(), scanned.end(), false) != scanned.end()) {
        if (m_stopping)
            return false;
        std::vector<std::vector<std::string>> commands;
        std::vector<int> orderings;
        for (int ordering = 0; ordering < 3; ++ordering) {
            if (scanned[ordering])
                continue;
            commands.push_back(
                {"ZSCAN", m_keys.sets[ordering], cursors[ordering], "COUNT", kScanCount});
            orderings.push_back(ordering);
        }
        // Added last, so that reply k belongs to orderings[k] and the changes are the final reply.
        commands.push_back(ChangesCommand(last, kCatchUpCount, std::nullopt));
        const std::vector<RedisReply> replies = Exchange(context, commands);
        for (std::size_t k = 0; k < orderings.size(); ++k) {
            const redisReply* reply = replies[k].get();
            if (reply->type != REDIS_REPLY_ARRAY || reply->elements < 2 ||
                reply->element[1]->type != REDIS_REPLY_ARRAY)
                throw StoreError("redis: a scan has the wrong shape");
            const int ordering = orderings[k];
            cursors[ordering] = std::string(Text(reply->element[0]));
            // A cursor of "0" starts a scan and also marks its end. A chunk may be empty before
            // that, so the cursor decides and not the number of items.
            scanned[ordering] = cursors[ordering] == "0";
            const redisReply* items = reply->element[1];
            for (std::size_t i = 0; i + 1 < items->elements; i += 2) {
                const std::optional<int64_t> tick = MemberTick(Text(items->element[i]));
                if (!tick)
                    throw StoreError("redis: a rank member has the wrong shape");
                rows[ordering].emplace_back(
                    static_cast<int32_t>(ParseInteger(Text(items->element[i + 1]), "a score")),
                    *tick);
            }
        }
        keep(ParseChanges(replies.back().get()));
    }
    // Scanned rows may already reflect changes not read yet, so the stream is drained before the
    // indexes are shown to readers.
    for (;;) {
        std::vector<Change> more = ReadChanges(context, last, kCatchUpCount, std::nullopt);
        if (more.empty())
            break;
        keep(std::move(more));
    }
    std::array<RankIndex, 3> indexes;
    for (int ordering = 0; ordering < 3; ++ordering) {
        indexes[ordering].Assign(rows[ordering]);
        rows[ordering] = {};
    }
    for (const Change& change : pending)
        ApplyTo(indexes, change);
    // Taken before the move below gives the indexes away.
    const std::size_t count = indexes[0].size();
    {
        std::unique_lock lock(m_indexMutex);
        m_indexes = std::move(indexes);
        // Stored before m_ready, because Holds reads them the other way round: a reader that sees
        // the mirror ready must not see the version of the data replaced.
        m_applied = last;
        m_ready = true;
    }
    Publish();
    ServerLog::Info(
        "rank mirror: {} rows at version {} loaded in {} ms", count, last,
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count());
    return true;
}

void RankMirror::Follow(redisContext* context) {
    // Only this thread writes m_applied, so a local copy stays correct throughout.
    int64_t applied = m_applied;
    while (!m_stopping) {
        const std::vector<Change> changes = ReadChanges(context, applied, kFollowCount, kBlockMs);
        if (changes.empty()) {
            // Nothing new: a version behind ours means the data was replaced under us.
            if (ReadVersion(context) < applied)
                throw StoreError("redis: the version went back");
            continue;
        }
        // A read of 150 changes takes the lock three times, for 64, 64 and 22, and readers can get
        // in between.
        for (std::size_t start = 0; start < changes.size(); start += kChangesPerLock) {
            std::unique_lock lock(m_indexMutex);
            for (std::size_t i = start; i < std::min(changes.size(), start + kChangesPerLock);
                 ++i) {
                // A throw in mid-batch leaves the indexes ahead of m_applied; Run then marks the
                // mirror unready, and the next load replaces them whole.
                if (changes[i].version != applied + 1)
                    throw StoreError("redis: the change stream was trimmed past version " +
                                     std::to_string(applied));
                ApplyTo(m_indexes, changes[i]);
                applied = changes[i].version;
            }
            // Moves on only once the whole batch is in, so that Holds does not promise a version
            // whose rows are still missing.
            m_applied = applied;
        }
        Publish();
    }
}

// The versions and flags change outside the wait mutex. Taking it briefly lets a waiter that has
// tested its condition get to sleep first, so the notification reaches it.
void RankMirror::Publish() {
    { std::lock_guard lock(m_waitMutex); }
    m_appliedChanged.notify_all();
}

void RankMirror::Unready(const std::string& reason) {
    // The exchange logs once per outage and not on every failed retry. The old indexes stay in
    // memory, but Ahead refuses them while the flag is down.
    if (m_ready.exchange(false))
        ServerLog::Info("rank mirror: loading again ({}); ranks come from Redis meanwhile", reason);
    Publish();
}

// Sleeps on the condition variable so that the destructor can cut the pause short; other
// notifications do not end it.
void RankMirror::Pause(std::chrono::milliseconds time) {
    std::unique_lock lock(m_waitMutex);
    m_appliedChanged.wait_for(lock, time, [this] { return m_stopping.load(); });
}

}  // namespace bopli::server
