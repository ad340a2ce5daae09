#pragma once

#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/RedisAddress.h"
#include "server/RedisPipeline.h"

struct redisReader;

namespace bopli::server {

// A connection to Redis driven by one event loop and used only on its thread: commands are
// written as they come, many to a write, and their replies matched in order, so that a
// request waits for Redis without a thread and without leaving its loop. A connection that
// breaks or stops answering is opened again and the commands still without an answer sent
// once more; only then do they fail.
class RedisLoopConnection {
public:
    using Completion = RedisPipeline::Completion;
    // The reply (none when the command failed) is the one reply of a shared command.
    using SharedCompletion =
        std::function<void(const redisReply* reply, const std::string& failure)>;

    RedisLoopConnection(boost::asio::io_context& loop, RedisAddress address);
    ~RedisLoopConnection();
    RedisLoopConnection(const RedisLoopConnection&) = delete;
    RedisLoopConnection& operator=(const RedisLoopConnection&) = delete;

    void Send(std::vector<std::string> arguments, Completion done);
    // Sends a command and then `shared`, whose reply goes to `sharedDone`; while the `shared`
    // of an earlier call has not been written yet, this one joins it instead, so that one
    // command answers all of them and still goes out after each of their commands.
    void SendThenShared(std::vector<std::string> arguments, Completion done,
                        const std::vector<std::string>& shared, SharedCompletion sharedDone);

private:
    struct Call {
        std::string command;
        Completion done;
        int attempts = 0;
    };
    // A shared command not written yet, and who waits for its reply.
    struct Shared {
        std::vector<std::string> arguments;
        std::vector<SharedCompletion> waiters;
    };

    void Connect();
    void Opened();
    void Queue(Call call);
    // Adds a call to the output of an open connection, to be written by Write.
    void Append(Call call);
    // Turns the shared command into a call of its own, queued after every call so far.
    std::optional<Call> TakeShared();
    void Write();
    void Read();
    void Deliver(std::size_t read);
    void ArmTimer();
    void Break(const std::string& reason);

    boost::asio::io_context& m_loop;
    RedisAddress m_address;
    boost::asio::ip::tcp::socket m_socket;
    boost::asio::steady_timer m_timer;
    bool m_open = false;
    bool m_connecting = false;
    bool m_writing = false;
    unsigned m_generation = 0;   // of the socket; handlers of an older one do nothing
    std::deque<Call> m_sent;     // written or about to be, in reply order
    std::deque<Call> m_waiting;  // for the connection to open
    std::optional<Shared> m_shared;
    std::string m_output;
    std::string m_writing_buffer;
    std::array<char, 16384> m_input{};
    redisReader* m_reader = nullptr;
};

// The connections of each Redis store on one event loop, closed with the loop.
class RedisLoopConnections : public boost::asio::execution_context::service {
public:
    using key_type = RedisLoopConnections;
    static inline boost::asio::execution_context::id id;

    explicit RedisLoopConnections(boost::asio::execution_context& context) : service(context) {}

    RedisLoopConnection& For(const void* store, boost::asio::io_context& loop,
                             const RedisAddress& address);

private:
    void shutdown() override { m_connections.clear(); }

    std::map<const void*, std::unique_ptr<RedisLoopConnection>> m_connections;
};

}  // namespace bopli::server
