#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/LeaderboardStore.h"
#include "server/RankMirror.h"
#include "server/RedisAddress.h"
#include "server/RedisPipeline.h"

namespace bopli::server {

class RedisLoopConnection;

// The shared store: a hash per user, a hash from display names to ids, and a sorted set per
// ordering whose members order equal values by the moment they were reached. Writes and lists
// are Lua scripts, so each is atomic however many servers share the Redis, and each writes its
// changes of the sets to a change stream. Turn the append-only file on for durability.
// Commands go over a few pipelined connections, so that many requests share each round trip.
// Ranks are counted by a RankMirror of the sets in this process once it holds every change
// the user's fields show, and by Redis until then.
class RedisStore : public LeaderboardStore {
public:
    // Whether ranks are counted on a mirror here; a store that only writes (an import) needs
    // none.
    enum class Ranks { Mirrored, ByRedis };

    // Throws StoreError when Redis cannot be reached.
    explicit RedisStore(RedisAddress address, Ranks ranks = Ranks::Mirrored);
    ~RedisStore() override;

    std::optional<User> FindUser(const std::string& id) override;
    bool CreateUser(const User& user) override;
    bool UpdateCriteria(const std::string& id, const Criteria& criteria) override;
    std::vector<RankRow> Top(Ordering ordering, int count) override;
    std::optional<RankRow> Rank(const std::string& id, Ordering ordering) override;
    bool RanksWithoutThread() const override { return true; }
    void RankAsync(const std::string& id, Ordering ordering, RankDone done) override;
    bool Ping() override;

    // Adds many users in pipelined batches (seeding, imports).
    void Import(const std::vector<User>& users);

    // The keys a mirror of this store's ranks follows.
    RankMirrorKeys MirrorKeys() const;

private:
    using Context = RedisContext;
    using Reply = RedisReply;

    Context Connect() const;
    // Runs a command on the next pipelined connection; an error reply throws StoreError.
    Reply Command(const std::vector<std::string>& arguments);
    Reply RunScript(const char* script, std::vector<std::string> arguments);
    RedisPipeline& NextPipeline();
    // The connection of the event loop of this thread; none off the loops.
    RedisLoopConnection* LoopConnection();
    using Sender = std::function<void(std::vector<std::string>, RedisPipeline::Completion)>;
    Sender SenderOn(RedisLoopConnection* connection);
    // A user's fields with the member of an ordering.
    struct OwnRow {
        RankRow row;
        std::string member;
    };
    std::vector<std::string> OwnRowCommand(const std::string& id, Ordering ordering) const;
    // The rank the mirror counts for the row; none when it cannot.
    std::optional<int64_t> MirroredRank(const OwnRow& own, Ordering ordering,
                                        int64_t version) const;
    void Count(const Sender& send, const std::string& id, Ordering ordering, OwnRow own,
               int64_t version, const RankDone& done);
    void RankBySet(const Sender& send, const std::string& id, Ordering ordering, OwnRow own,
                   const RankDone& done);
    void RankByScript(const Sender& send, const std::string& id, Ordering ordering,
                      const RankDone& done);
    std::vector<std::string> RankArguments(const std::string& id, Ordering ordering) const;
    std::string UserKey(const std::string& id) const;
    std::string RankKey(Ordering ordering) const;
    std::string VersionKey() const { return m_address.keyPrefix + "version"; }
    std::string ChangesKey() const { return m_address.keyPrefix + "changes"; }
    std::vector<std::string> CreateArguments(const User& user) const;

    RedisAddress m_address;
    std::vector<std::unique_ptr<RedisPipeline>> m_pipelines;
    std::atomic<std::size_t> m_nextPipeline{0};
    std::map<const char*, std::string> m_scriptHashes;  // SHA-1 of each script, for EVALSHA
    std::unique_ptr<RankMirror> m_mirror;               // none: Redis counts every rank
};

}  // namespace bopli::server
