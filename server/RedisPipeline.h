#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

struct redisContext;
struct redisReply;

namespace bopli::server {

struct RedisContextDeleter {
    void operator()(redisContext* context) const;
};
struct RedisReplyDeleter {
    void operator()(redisReply* reply) const;
};
using RedisContext = std::unique_ptr<redisContext, RedisContextDeleter>;
using RedisReply = std::unique_ptr<redisReply, RedisReplyDeleter>;

// One connection to Redis shared by many threads, on a thread of its own: the commands handed
// in while the last group was on its way go out together in one write, and each caller gets
// its own reply. A connection that breaks is opened again and the commands still without an
// answer are sent once more; only then does a caller see the failure.
class RedisPipeline {
public:
    // Opens a connection; throws StoreError when it cannot.
    using Connector = std::function<RedisContext()>;

    explicit RedisPipeline(Connector connect);
    ~RedisPipeline();
    RedisPipeline(const RedisPipeline&) = delete;
    RedisPipeline& operator=(const RedisPipeline&) = delete;

    // Called on the pipeline's thread with the reply (an error reply included), or with none
    // and the reason when Redis cannot be reached. It must not wait for this pipeline.
    using Completion = std::function<void(RedisReply reply, const std::string& failure)>;

    void Start(std::vector<std::string> arguments, Completion done);
    // Waits for the reply; throws StoreError when Redis cannot be reached.
    RedisReply Run(std::vector<std::string> arguments);

private:
    struct Call {
        std::vector<std::string> arguments;
        Completion done;
        RedisReply reply;
        std::string failure;
    };
    using Group = std::vector<std::unique_ptr<Call>>;

    void Loop();
    void Send(Group& group);
    // Sends the calls and reads their replies; how many were answered before the connection
    // broke (all of them when it did not).
    std::size_t Exchange(const std::unique_ptr<Call>* calls, std::size_t count,
                         std::string& failure);

    Connector m_connect;
    RedisContext m_context;  // only the pipeline's thread touches it
    std::mutex m_mutex;
    std::condition_variable m_wake;
    Group m_queue;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace bopli::server
