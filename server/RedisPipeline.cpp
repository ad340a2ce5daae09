/*
 * Gathers the commands of many threads into groups and sends each group over one blocking
 * connection. Start queues a call and wakes Loop, which swaps the whole queue out, lets Send and
 * Exchange fill in replies or failures, and then runs the completions in order. The mutex guards
 * the queue and the stop flag; a group swapped out belongs to the pipeline's thread alone.
 */
#include "server/RedisPipeline.h"

#include <hiredis/hiredis.h>

#include "server/LeaderboardStore.h"

namespace bopli::server {

void RedisContextDeleter::operator()(redisContext* context) const {
    redisFree(context);
}

void RedisReplyDeleter::operator()(redisReply* reply) const {
    freeReplyObject(reply);
}

RedisPipeline::RedisPipeline(Connector connect)
    : m_connect(std::move(connect)), m_thread([this] { Loop(); }) {}

RedisPipeline::~RedisPipeline() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // Loop returns only once the queue is empty, so calls handed in before this are still sent and
    // completed before the join ends.
    m_wake.notify_all();
    m_thread.join();
}

void RedisPipeline::Start(std::vector<std::string> arguments, Completion done) {
    auto call = std::make_unique<Call>(Call{std::move(arguments), std::move(done), {}, {}});
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(call));
    }
    m_wake.notify_one();
}

RedisReply RedisPipeline::Run(std::vector<std::string> arguments) {
    RedisReply reply;
    std::string failure;
    std::binary_semaphore answered{0};
    // The completion writes to locals by reference, which is sound because Run does not return
    // before the semaphore is released.
    Start(std::move(arguments), [&](RedisReply answer, const std::string& reason) {
        reply = std::move(answer);
        failure = reason;
        answered.release();
    });
    answered.acquire();
    if (!reply)
        throw StoreError("redis: " + failure);
    return reply;
}

void RedisPipeline::Loop() {
    Group group;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty())
            return;
        group.swap(m_queue);
        // Unlocked while Redis is waited for, so that other threads can queue the next group
        // meanwhile.
        lock.unlock();
        Send(group);
        for (const std::unique_ptr<Call>& call : group)
            call->done(std::move(call->reply), call->failure);
        group.clear();
        lock.lock();
    }
}

void RedisPipeline::Send(Group& group) {
    std::size_t answered = 0;
    std::string failure;
    // If 3 of 5 calls were answered before a break, the second attempt sends only the last 2. A
    // failed connect uses up an attempt too.
    for (int attempt = 0; attempt < 2 && answered < group.size(); ++attempt) {
        if (!m_context) {
            try {
                m_context = m_connect();
            } catch (const StoreError& error) {
                failure = error.what();
                continue;
            }
        }
        answered += Exchange(group.data() + answered, group.size() - answered, failure);
    }
    for (std::size_t i = answered; i < group.size(); ++i)
        group[i]->failure = failure;
}

std::size_t RedisPipeline::Exchange(const std::unique_ptr<Call>* calls, std::size_t count,
                                    std::string& failure) {
    for (std::size_t i = 0; i < count; ++i) {
        std::vector<const char*> pointers;
        std::vector<size_t> lengths;
        for (const std::string& argument : calls[i]->arguments) {
            pointers.push_back(argument.data());
            lengths.push_back(argument.size());
        }
        // This only fills the context's output buffer; the first redisGetReply below writes it all
        // out.
        redisAppendCommandArgv(m_context.get(), static_cast<int>(pointers.size()), pointers.data(),
                               lengths.data());
    }
    for (std::size_t i = 0; i < count; ++i) {
        void* raw = nullptr;
        if (redisGetReply(m_context.get(), &raw) != REDIS_OK) {
            failure = m_context->errstr;
            // A broken context cannot be used again; without one, Send opens a new connection for
            // the rest.
            m_context.reset();
            return i;
        }
        calls[i]->reply.reset(static_cast<redisReply*>(raw));
    }
    return count;
}

}  // namespace bopli::server
