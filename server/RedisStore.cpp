/*
 * Keeps users and their ranks in Redis, in a hash for each user and a sorted set for each
 * ordering. Writes go through Lua scripts, so that hash, sets, version and change stream move
 * together. Blocking calls run through Command on one of several pipelines, while RankAsync uses
 * the connection of the current event loop when there is one. A rank is computed by the mirror
 * when it can answer for the version read after the user's fields, and otherwise by Redis.
 * Failures surface as StoreError, thrown by the blocking calls and passed to the completion by the
 * asynchronous ones.
 */
#include "server/RedisStore.h"

#include <fmt/format.h>
#include <hiredis/hiredis.h>
#include <openssl/sha.h>

#include "server/EventLoop.h"
#include "server/RedisLoopConnection.h"
#include "server/RedisScripts.h"

namespace bopli::server {

namespace {

constexpr std::size_t kImportBatch = 1000;
// Redis runs commands on one thread; a few connections keep it busy while the replies of the
// others travel.
constexpr int kPipelines = 4;
// A request never waits longer than this for Redis; the connection is dropped after it.
constexpr timeval kTimeout{.tv_sec = 2, .tv_usec = 0};

// A missing field counts as 0, but a string that is not a number makes stoi throw, and that is not
// a StoreError.
int32_t ReadInt(const redisReply* field) {
    return field && field->type == REDIS_REPLY_STRING ? std::stoi(field->str) : 0;
}

std::string ReadText(const redisReply* field) {
    return field && field->type == REDIS_REPLY_STRING ? std::string(field->str, field->len)
                                                      : std::string();
}

// A row from the fields name, avatar, level, point, skin, coin.
RankRow ReadRow(const redisReply* fields) {
    // Six is the least, not the exact count: the seven fields of OwnRowCommand pass as well, and
    // the member at the end is ignored here.
    if (fields->type != REDIS_REPLY_ARRAY || fields->elements < 6)
        throw StoreError("redis: a list row has the wrong shape");
    const redisReply* const* f = fields->element;
    return RankRow{.name = ReadText(f[0]),
                   .avatar = ReadInt(f[1]),
                   .criteria = Criteria{.level = ReadInt(f[2]),
                                        .point = ReadInt(f[3]),
                                        .skin = ReadInt(f[4]),
                                        .coin = ReadInt(f[5])}};
}

// The pointers lead into the strings of `arguments`, which must outlive them unchanged. `lengths`
// is appended to, so it has to come in empty.
std::vector<const char*> Pointers(const std::vector<std::string>& arguments,
                                  std::vector<size_t>& lengths) {
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) {
        pointers.push_back(argument.data());
        lengths.push_back(argument.size());
    }
    return pointers;
}

bool IsNoScript(const redisReply* reply) {
    return reply->type == REDIS_REPLY_ERROR &&
           std::string_view(reply->str, reply->len).starts_with("NOSCRIPT");
}

// A user's fields (name first) as HMGET returns them: none for an unknown user.
std::optional<RankRow> ReadFields(const RedisReply& fields, const std::string& failure) {
    if (!fields)
        throw StoreError("redis: " + failure);
    if (fields->type == REDIS_REPLY_ERROR)
        throw StoreError("redis: " + std::string(fields->str, fields->len));
    // The seventh field is the user's member in the ordering's set, which the callers read as
    // element 6.
    if (fields->type != REDIS_REPLY_ARRAY || fields->elements < 7)
        throw StoreError("redis: a user has the wrong shape");
    // HMGET of an absent key is still an array, with nil in every place, so the missing name is
    // what tells an unknown user.
    if (fields->element[0]->type != REDIS_REPLY_STRING)
        return std::nullopt;
    return ReadRow(fields.get());
}

// The version the GET of the version key read: 0 before the first change.
int64_t ReadVersion(const redisReply* reply, const std::string& failure) {
    if (!reply)
        throw StoreError("redis: " + failure);
    if (reply->type == REDIS_REPLY_NIL)
        return 0;
    if (reply->type != REDIS_REPLY_STRING)
        throw StoreError("redis: the version has the wrong shape");
    try {
        return std::stoll(std::string(reply->str, reply->len));
    } catch (const std::exception&) {
        throw StoreError("redis: the version is not a number");
    }
}

// The reply of the rank script: none for an unknown user.
std::optional<RankRow> ReadRank(const redisReply* reply) {
    // Nil is how the script reports an unknown user. An error reply would look the same here, so
    // callers must sort those out first.
    if (reply->type != REDIS_REPLY_ARRAY)
        return std::nullopt;
    if (reply->elements < 2 || reply->element[0]->type != REDIS_REPLY_INTEGER)
        throw StoreError("redis: a rank has the wrong shape");
    RankRow own = ReadRow(reply->element[1]);
    // The script has already added 1 to the zero-based rank.
    own.rank = reply->element[0]->integer;
    return own;
}

// Redis names a cached script by the SHA-1 of its text in lowercase hex, which EVALSHA expects;
// each byte gives two digits, so 10 becomes 0a.
std::string Sha1Hex(std::string_view text) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    std::string hex;
    for (unsigned char byte : digest)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace

RedisStore::RedisStore(RedisAddress address, Ranks ranks) : m_address(std::move(address)) {
    // Only scripts listed here can be run by hash, since the lookups use at() and throw for
    // others. kCreate is absent because CreateArguments sends its text with EVAL.
    for (const char* script : {redis_scripts::kUpdate, redis_scripts::kTop, redis_scripts::kRank})
        m_scriptHashes[script] = Sha1Hex(script);
    for (int i = 0; i < kPipelines; ++i)
        m_pipelines.push_back(std::make_unique<RedisPipeline>([this] { return Connect(); }));
    // The pipelines connect on their first command, so this makes the constructor throw when Redis
    // cannot be reached, before a mirror is started.
    Command({"PING"});
    if (ranks == Ranks::Mirrored)
        m_mirror = std::make_unique<RankMirror>([this] { return Connect(); }, MirrorKeys());
}

RankMirrorKeys RedisStore::MirrorKeys() const {
    return RankMirrorKeys{
        .sets = {RankKey(Ordering::Level), RankKey(Ordering::Coin), RankKey(Ordering::Skin)},
        .version = VersionKey(),
        .changes = ChangesKey()};
}

// By hash, so that the script's text crosses the wire only when Redis has not seen it yet.
RedisStore::Reply RedisStore::RunScript(const char* script, std::vector<std::string> arguments) {
    // The arguments begin with the number of keys, then the keys, then the values, so command and
    // hash go in front.
    arguments.insert(arguments.begin(), {"EVALSHA", m_scriptHashes.at(script)});
    try {
        return Command(arguments);
    } catch (const StoreError& error) {
        // Command has turned the error reply into an exception with its own prefix, hence a search
        // within the text. Redis answers NOSCRIPT without running anything, so sending the script
        // again cannot apply a change twice.
        if (std::string_view(error.what()).find("NOSCRIPT") == std::string_view::npos)
            throw;
    }
    // EVAL also leaves the script in Redis's cache, so the next call by hash finds it.
    arguments[0] = "EVAL";
    arguments[1] = script;
    return Command(arguments);
}

RedisStore::~RedisStore() = default;

// Runs on the pipelines' threads as well as on a caller's, and throws StoreError instead of
// returning an unusable context.
RedisStore::Context RedisStore::Connect() const {
    Context context(redisConnectWithTimeout(m_address.host.c_str(), m_address.port, kTimeout));
    // The timeout given to the connect covers only that step; this one limits each later read and
    // write.
    if (context && !context->err)
        redisSetTimeout(context.get(), kTimeout);
    if (!context || context->err)
        throw StoreError("redis: cannot connect to " + m_address.host + ":" +
                         std::to_string(m_address.port) + ": " +
                         (context ? context->errstr : "out of memory"));
    if (!m_address.password.empty()) {
        // %b takes a pointer and a length, so a password with spaces or zero bytes stays one
        // argument.
        Reply reply(static_cast<redisReply*>(redisCommand(
            context.get(), "AUTH %b", m_address.password.data(), m_address.password.size())));
        if (!reply || reply->type == REDIS_REPLY_ERROR)
            throw StoreError("redis: authentication failed");
    }
    return context;
}

// Takes the pipelines in turn: 0, 1, 2, 3, then 0 again. Two calls in a row land on different
// connections, so commands that rely on their order must share one pipeline, as in Rank.
RedisPipeline& RedisStore::NextPipeline() {
    return *m_pipelines[m_nextPipeline++ % m_pipelines.size()];
}

// Blocks until the reply is there, so it must not be called from a pipeline's completion. The
// result is not null, because Run throws when there is no reply.
RedisStore::Reply RedisStore::Command(const std::vector<std::string>& arguments) {
    Reply reply = NextPipeline().Run(arguments);
    if (reply->type == REDIS_REPLY_ERROR)
        throw StoreError("redis: " + std::string(reply->str, reply->len));
    return reply;
}

std::string RedisStore::UserKey(const std::string& id) const {
    return m_address.keyPrefix + "user:" + id;
}

std::optional<User> RedisStore::FindUser(const std::string& id) {
    Reply reply =
        Command({"HMGET", UserKey(id), "name", "avatar", "level", "point", "skin", "coin"});
    if (reply->type != REDIS_REPLY_ARRAY || reply->elements < 6 ||
        reply->element[0]->type != REDIS_REPLY_STRING)
        return std::nullopt;
    RankRow row = ReadRow(reply.get());
    return User{.id = id, .name = row.name, .avatar = row.avatar, .criteria = row.criteria};
}

// kCreate reads these by position: eight keys, then id, name, avatar, level, point, skin and coin.
// A change of order here needs the same change in the script.
std::vector<std::string> RedisStore::CreateArguments(const User& user) const {
    const std::string& p = m_address.keyPrefix;
    const Criteria& c = user.criteria;
    return {"EVAL",
            redis_scripts::kCreate,
            "8",
            UserKey(user.id),
            p + "names",
            RankKey(Ordering::Level),
            RankKey(Ordering::Coin),
            RankKey(Ordering::Skin),
            p + "clock",
            VersionKey(),
            ChangesKey(),
            user.id,
            user.name,
            std::to_string(user.avatar),
            std::to_string(c.level),
            std::to_string(c.point),
            std::to_string(c.skin),
            std::to_string(c.coin)};
}

bool RedisStore::CreateUser(const User& user) {
    return Command(CreateArguments(user))->integer == 1;
}

// Asks one connection, the next in turn, and reports a failure as false.
bool RedisStore::Ping() {
    try {
        Command({"PING"});
        return true;
    } catch (const StoreError&) {
        return false;
    }
}

// Uses a connection of its own, so the bulk of commands does not hold up the pipelines. 2500 users
// go out as batches of 1000, 1000 and 500, and each batch is fully answered before the next is
// built, which bounds the buffers. When it throws, users created before that stay in Redis.
void RedisStore::Import(const std::vector<User>& users) {
    Context context = Connect();
    for (std::size_t start = 0; start < users.size(); start += kImportBatch) {
        const std::size_t end = std::min(users.size(), start + kImportBatch);
        for (std::size_t i = start; i < end; ++i) {
            const std::vector<std::string> arguments = CreateArguments(users[i]);
            std::vector<size_t> lengths;
            std::vector<const char*> pointers = Pointers(arguments, lengths);
            redisAppendCommandArgv(context.get(), static_cast<int>(pointers.size()),
                                   pointers.data(), lengths.data());
        }
        for (std::size_t i = start; i < end; ++i) {
            void* raw = nullptr;
            if (redisGetReply(context.get(), &raw) != REDIS_OK)
                throw StoreError(std::string("redis: import: ") + context->errstr);
            Reply reply(static_cast<redisReply*>(raw));
            if (reply->type != REDIS_REPLY_INTEGER || reply->integer != 1)
                throw StoreError("redis: import: the id or name of " + users[i].name + " is taken");
        }
    }
}

// False means an unknown user. The script moves only the orderings whose value differs, so saving
// equal values keeps the user's place among ties.
bool RedisStore::UpdateCriteria(const std::string& id, const Criteria& criteria) {
    const std::string& p = m_address.keyPrefix;
    return RunScript(redis_scripts::kUpdate,
                     {"7", UserKey(id), RankKey(Ordering::Level), RankKey(Ordering::Coin),
                      RankKey(Ordering::Skin), p + "clock", VersionKey(), ChangesKey(), id,
                      std::to_string(criteria.level), std::to_string(criteria.point),
                      std::to_string(criteria.skin), std::to_string(criteria.coin)})
               ->integer == 1;
}

std::string RedisStore::RankKey(Ordering ordering) const {
    return m_address.keyPrefix + "rank:" + OrderingName(ordering);
}

std::vector<RankRow> RedisStore::Top(Ordering ordering, int count) {
    // The script cuts the id out of each member and appends it to the prefix given last, so that
    // prefix must match UserKey. A count of zero or less gives an empty list.
    Reply reply = RunScript(redis_scripts::kTop, {"1", RankKey(ordering), std::to_string(count),
                                                  m_address.keyPrefix + "user:"});
    if (reply->type != REDIS_REPLY_ARRAY)
        throw StoreError("redis: a top list has the wrong shape");
    std::vector<RankRow> rows;
    for (std::size_t i = 0; i < reply->elements; ++i) {
        rows.push_back(ReadRow(reply->element[i]));
        // The rows come in rank order without a number, so the first gets 1.
        rows.back().rank = static_cast<int64_t>(i + 1);
    }
    return rows;
}

std::vector<std::string> RedisStore::RankArguments(const std::string& id, Ordering ordering) const {
    // The ordering's name serves the script as a field name after m_, so it must be one of the
    // names under which the write scripts store members.
    return {"2", RankKey(ordering), UserKey(id), OrderingName(ordering)};
}

std::vector<std::string> RedisStore::OwnRowCommand(const std::string& id, Ordering ordering) const {
    return {"HMGET",  UserKey(id), "name",
            "avatar", "level",     "point",
            "skin",   "coin",      std::string("m_") + OrderingName(ordering)};
}

// The user's fields and then the version, in one round trip: the mirror counts the rank once
// it holds that version, which every change the fields show is within.
std::optional<RankRow> RedisStore::Rank(const std::string& id, Ordering ordering) {
    if (!m_mirror)
        return ReadRank(RunScript(redis_scripts::kRank, RankArguments(id, ordering)).get());
    // Both commands go to one pipeline, because their order matters: were the version read first,
    // a change in between could show in the fields and yet lie beyond that version.
    RedisPipeline& pipeline = NextPipeline();
    Reply fields;
    std::string failure;
    // The completion writes to locals by reference. It is queued ahead of the GET and completions
    // run in order, so it has finished by the time Run returns or throws.
    pipeline.Start(OwnRowCommand(id, ordering), [&](Reply reply, const std::string& reason) {
        fields = std::move(reply);
        failure = reason;
    });
    const Reply version = pipeline.Run({"GET", VersionKey()});
    std::optional<RankRow> row = ReadFields(fields, failure);
    if (!row)
        return std::nullopt;
    const int64_t at = ReadVersion(version.get(), "");
    if (m_mirror->WaitFor(at)) {
        if (std::optional<int64_t> rank =
                MirroredRank({*row, ReadText(fields->element[6])}, ordering, at)) {
            row->rank = *rank;
            return row;
        }
    }
    // Reached when the mirror did not get to the version in time or could not place the row. The
    // script reads the fields again together with the rank, so the two agree.
    return ReadRank(RunScript(redis_scripts::kRank, RankArguments(id, ordering)).get());
}

std::optional<int64_t> RedisStore::MirroredRank(const OwnRow& own, Ordering ordering,
                                                int64_t version) const {
    const std::optional<int64_t> tick = MemberTick(own.member);
    // Without a readable tick in the member there is nothing to compare ties by, and the caller
    // has to ask Redis.
    if (!m_mirror || !tick)
        return std::nullopt;
    const std::optional<int64_t> ahead =
        m_mirror->Ahead(ordering, own.row.criteria.ValueOf(ordering), *tick, version);
    if (!ahead)
        return std::nullopt;
    // Ahead counts the rows before this one, so with none ahead the rank is 1.
    return *ahead + 1;
}

// As Rank, without a thread: on an event loop, the lists queued on the loop's connection
// share one read of the version, and a mirror that is a little behind is waited for on the
// loop.
void RedisStore::RankAsync(const std::string& id, Ordering ordering, RankDone done) {
    RedisLoopConnection* connection = LoopConnection();
    const Sender send = SenderOn(connection);
    // Shared by both completions: the first stores the fields, the second reads them. Both
    // commands take the same connection and are answered in order, so the fields are there when
    // the version arrives.
    auto fields = std::make_shared<std::pair<Reply, std::string>>();
    auto fieldsRead = [fields](Reply reply, const std::string& failure) {
        *fields = {std::move(reply), failure};
    };
    auto versionRead = [this, send, id, ordering, done = std::move(done), fields](
                           const redisReply* version, const std::string& failure) {
        std::optional<OwnRow> own;
        int64_t at = 0;
        // Nothing may be thrown out of a completion into the loop or the pipeline's thread, so
        // failures to read travel to `done` as an exception pointer.
        try {
            if (std::optional<RankRow> row = ReadFields(fields->first, fields->second)) {
                own = OwnRow{std::move(*row), ReadText(fields->first->element[6])};
                at = ReadVersion(version, failure);
            }
        } catch (...) {
            return done(std::nullopt, std::current_exception());
        }
        if (!own)
            return done(std::nullopt, nullptr);
        boost::asio::io_context* loop = CurrentEventLoop();
        // Without a loop there is nowhere to wait without blocking the pipeline's thread, so the
        // count is tried at once and Redis steps in if the mirror cannot answer.
        if (!loop || !m_mirror || m_mirror->Holds(at))
            return Count(send, id, ordering, std::move(*own), at, done);
        m_mirror->AfterHolding(*loop, at,
                               [this, send, id, ordering, done, own = std::move(*own), at] {
                                   Count(send, id, ordering, own, at, done);
                               });
    };
    if (connection) {
        // The GET is the same for every list of this store, which lets them join: ten lists queued
        // during one write cost ten HMGETs and a single GET.
        return connection->SendThenShared(OwnRowCommand(id, ordering), std::move(fieldsRead),
                                          {"GET", VersionKey()}, std::move(versionRead));
    }
    send(OwnRowCommand(id, ordering), std::move(fieldsRead));
    send({"GET", VersionKey()},
         [versionRead = std::move(versionRead)](Reply version, const std::string& failure) {
             versionRead(version.get(), failure);
         });
}

// On the mirror when it holds the user's row at `version`, else by Redis.
void RedisStore::Count(const Sender& send, const std::string& id, Ordering ordering, OwnRow own,
                       int64_t version, const RankDone& done) {
    // The row comes by value so that the rank can be filled in and the row moved on without
    // touching the caller's copy.
    if (std::optional<int64_t> rank = MirroredRank(own, ordering, version)) {
        own.row.rank = *rank;
        return done(std::move(own.row), nullptr);
    }
    RankBySet(send, id, ordering, std::move(own), done);
}

// ZREVRANK of the member the fields showed; when the value moved since, the script reads both
// at once.
void RedisStore::RankBySet(const Sender& send, const std::string& id, Ordering ordering, OwnRow own,
                           const RankDone& done) {
    send({"ZREVRANK", RankKey(ordering), own.member},
         [this, send, id, ordering, done, row = std::move(own.row)](
             Reply rank, const std::string& failure) mutable {
             if (rank && rank->type == REDIS_REPLY_INTEGER) {
                 // ZREVRANK counts from zero, so the best row has 0 and rank 1.
                 row.rank = rank->integer + 1;
                 return done(std::move(row), nullptr);
             }
             // No reply and an error reply both end here; asking by script is left for the nil
             // that Redis gives for an absent member.
             if (!rank || rank->type == REDIS_REPLY_ERROR) {
                 return done(
                     std::nullopt,
                     std::make_exception_ptr(StoreError(
                         "redis: " + (rank ? std::string(rank->str, rank->len) : failure))));
             }
             // An update removes the old member from the set and adds one with a new tick, so the
             // member read earlier may be gone.
             RankByScript(send, id, ordering, done);
         });
}

// Does what RunScript does, by hash and then by text, but with completions instead of waiting.
void RedisStore::RankByScript(const Sender& send, const std::string& id, Ordering ordering,
                              const RankDone& done) {
    std::vector<std::string> byHash = RankArguments(id, ordering);
    byHash.insert(byHash.begin(), {"EVALSHA", m_scriptHashes.at(redis_scripts::kRank)});
    // Ends either attempt, so it is captured by copy below and has to hold `done` itself. The
    // catch also covers ReadRank, which throws on a wrong shape.
    auto finish = [done](Reply reply, const std::string& failure) {
        std::optional<RankRow> row;
        try {
            if (!reply)
                throw StoreError("redis: " + failure);
            if (reply->type == REDIS_REPLY_ERROR)
                throw StoreError("redis: " + std::string(reply->str, reply->len));
            row = ReadRank(reply.get());
        } catch (...) {
            return done(std::nullopt, std::current_exception());
        }
        done(std::move(row), nullptr);
    };
    send(std::move(byHash),
         [this, send, id, ordering, finish](Reply reply, const std::string& failure) {
             // A Redis that has not seen the script yet (it restarted) is sent its text.
             if (reply && IsNoScript(reply.get())) {
                 // The first argument list was moved into its send, so it is built anew.
                 std::vector<std::string> byText = RankArguments(id, ordering);
                 byText.insert(byText.begin(), {"EVAL", redis_scripts::kRank});
                 return send(std::move(byText), finish);
             }
             finish(std::move(reply), failure);
         });
}

// Null away from an event loop. On one, the service is created with its first use and keeps the
// connection until the loop shuts down.
RedisLoopConnection* RedisStore::LoopConnection() {
    boost::asio::io_context* loop = CurrentEventLoop();
    return loop ? &boost::asio::use_service<RedisLoopConnections>(*loop).For(this, *loop, m_address)
                : nullptr;
}

// On an event loop, the loop's own connection; elsewhere a pipelined one.
RedisStore::Sender RedisStore::SenderOn(RedisLoopConnection* connection) {
    if (connection) {
        return [connection](std::vector<std::string> arguments, RedisPipeline::Completion done) {
            connection->Send(std::move(arguments), std::move(done));
        };
    }
    // Chosen once for the sender, so all commands sent through its copies keep to one connection
    // and are answered in order. The plain pointer holds as long as the store that owns the
    // pipelines.
    RedisPipeline* pipeline = &NextPipeline();
    return [pipeline](std::vector<std::string> arguments, RedisPipeline::Completion done) {
        pipeline->Start(std::move(arguments), std::move(done));
    };
}

}  // namespace bopli::server
