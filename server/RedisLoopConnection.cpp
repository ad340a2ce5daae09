/*
 * Sends Redis commands over one asynchronous socket and hands each reply to the completion of its
 * command. A call waits in m_waiting until the socket is open; then its text goes to m_output and
 * the call itself to m_sent, while Write and Read move the bytes. Redis answers in the order it
 * was asked, so Deliver gives each reply to the front of m_sent. Break ends a socket, queues the
 * owed calls again or fails them, and raises m_generation so that old handlers do nothing. There
 * is no lock, so everything must run on the loop's thread.
 */
#include "server/RedisLoopConnection.h"

#include <fmt/format.h>
#include <hiredis/hiredis.h>

#include <boost/asio/write.hpp>

namespace bopli::server {

namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// As long as a reply may take; the connection is opened again after it.
constexpr std::chrono::seconds kReplyTimeout{2};

// The command in the protocol's own form: an array of bulk strings.
std::string Format(const std::vector<std::string>& arguments) {
    // Only a guess for the reservation: 16 bytes an argument cover the dollar sign, the length and
    // two line ends; a longer text merely grows the string.
    std::size_t size = 16;
    for (const std::string& argument : arguments)
        size += argument.size() + 16;
    std::string text;
    text.reserve(size);
    // GET with the key k becomes *2, $3, GET, $1, k, each ended by CR LF. The lengths count bytes,
    // so an argument may hold any bytes, line ends included.
    fmt::format_to(std::back_inserter(text), "*{}\r\n", arguments.size());
    for (const std::string& argument : arguments) {
        fmt::format_to(std::back_inserter(text), "${}\r\n", argument.size());
        text += argument;
        text += "\r\n";
    }
    return text;
}

}  // namespace

RedisLoopConnection::RedisLoopConnection(asio::io_context& loop, RedisAddress address)
    : m_loop(loop),
      m_address(std::move(address)),
      m_socket(loop),
      m_timer(loop),
      m_reader(redisReaderCreate()) {}

RedisLoopConnection::~RedisLoopConnection() {
    redisReaderFree(m_reader);
}

void RedisLoopConnection::Send(std::vector<std::string> arguments, Completion done) {
    Queue(Call{Format(arguments), std::move(done), 0});
}

void RedisLoopConnection::SendThenShared(std::vector<std::string> arguments, Completion done,
                                         const std::vector<std::string>& shared,
                                         SharedCompletion sharedDone) {
    // A different shared command cannot be joined. The earlier one is queued now, which keeps it
    // behind the commands it was to follow and ahead of the new one.
    if (m_shared && m_shared->arguments != shared) {
        if (std::optional<Call> earlier = TakeShared())
            Queue(std::move(*earlier));
    }
    if (!m_shared)
        m_shared = Shared{shared, {}};
    // The waiter must be in place before Queue, which may write at once and take the shared
    // command with it.
    m_shared->waiters.push_back(std::move(sharedDone));
    Queue(Call{Format(arguments), std::move(done), 0});
}

std::optional<RedisLoopConnection::Call> RedisLoopConnection::TakeShared() {
    if (!m_shared)
        return std::nullopt;
    auto waiters = std::make_shared<std::vector<SharedCompletion>>(std::move(m_shared->waiters));
    // The reply stays owned by this completion and is lent to the waiters in turn, so their
    // pointer is valid only during the call.
    Call call{Format(m_shared->arguments),
              [waiters](RedisReply reply, const std::string& failure) {
                  for (const SharedCompletion& waiter : *waiters)
                      waiter(reply.get(), failure);
              },
              0};
    m_shared.reset();
    return call;
}

void RedisLoopConnection::Queue(Call call) {
    if (!m_open) {
        m_waiting.push_back(std::move(call));
        Connect();
        return;
    }
    Append(std::move(call));
    Write();
}

void RedisLoopConnection::Append(Call call) {
    // The text is copied, not moved, because the call needs it again if the connection breaks.
    // Output and m_sent must grow in the same order, or replies would reach the wrong calls.
    m_output += call.command;
    m_sent.push_back(std::move(call));
    if (m_sent.size() == 1)
        ArmTimer();
}

void RedisLoopConnection::Connect() {
    if (m_connecting || m_open)
        return;
    m_connecting = true;
    boost::system::error_code error;
    // A numeric host needs no lookup; a name fails to parse here and goes to the resolver, whose
    // first result is taken.
    tcp::endpoint endpoint(asio::ip::make_address(m_address.host, error),
                           static_cast<unsigned short>(m_address.port));
    if (error) {
        tcp::resolver resolver(m_loop);
        const auto found = resolver.resolve(m_address.host, std::to_string(m_address.port), error);
        if (error || found.empty()) {
            m_connecting = false;
            return Break("cannot resolve " + m_address.host);
        }
        endpoint = *found.begin();
    }
    m_socket = tcp::socket(m_loop);
    const unsigned generation = ++m_generation;
    m_timer.expires_after(kReplyTimeout);
    // Closing the socket makes the pending connect finish with an error, so a timeout takes the
    // same way to Break as a refused connection.
    m_timer.async_wait([this, generation](boost::system::error_code waited) {
        if (!waited && generation == m_generation && m_connecting)
            m_socket.close();
    });
    m_socket.async_connect(endpoint, [this, generation](boost::system::error_code connected) {
        if (generation != m_generation)
            return;
        m_connecting = false;
        if (connected)
            return Break("cannot connect to " + m_address.host + ":" +
                         std::to_string(m_address.port) + ": " + connected.message());
        Opened();
    });
}

void RedisLoopConnection::Opened() {
    boost::system::error_code ignored;
    m_socket.set_option(tcp::no_delay(true), ignored);
    m_timer.cancel();
    m_open = true;
    // Half a reply left over from the previous socket would be read as the start of the first one
    // here, so parsing begins afresh.
    redisReaderFree(m_reader);
    m_reader = redisReaderCreate();
    Read();
    if (!m_address.password.empty()) {
        // AUTH has to precede the waiting commands in both the output and m_sent. Its attempts
        // start at 1, so a break drops it instead of sending it again; the next opening adds its
        // own.
        m_output += Format({"AUTH", m_address.password});
        m_sent.push_front(Call{"",
                               [this](RedisReply reply, const std::string&) {
                                   if (reply && reply->type == REDIS_REPLY_ERROR)
                                       Break("redis: authentication failed");
                               },
                               1});
    }
    for (Call& call : m_waiting)
        Append(std::move(call));
    m_waiting.clear();
    // Append arms the timer only for the first entry of m_sent, which with a password is AUTH, so
    // it is armed here for both cases.
    if (!m_sent.empty())
        ArmTimer();
    Write();
}

void RedisLoopConnection::Write() {
    if (m_writing || !m_open)
        return;
    // Taken as late as possible: calls that arrive while a write is under way can still join, and
    // the shared command lands after all their commands.
    if (std::optional<Call> shared = TakeShared())
        Append(std::move(*shared));
    if (m_output.empty())
        return;
    m_writing = true;
    // The write reads from m_writing_buffer until it completes, so later commands collect in
    // m_output and the handler's own Write sends them together.
    m_writing_buffer.swap(m_output);
    m_output.clear();
    const unsigned generation = m_generation;
    asio::async_write(m_socket, asio::buffer(m_writing_buffer),
                      [this, generation](boost::system::error_code error, std::size_t) {
                          if (generation != m_generation)
                              return;
                          m_writing = false;
                          if (error)
                              return Break(error.message());
                          Write();
                      });
}

void RedisLoopConnection::Read() {
    const unsigned generation = m_generation;
    m_socket.async_read_some(asio::buffer(m_input),
                             [this, generation](boost::system::error_code error, std::size_t read) {
                                 if (generation != m_generation)
                                     return;
                                 if (error)
                                     return Break(error.message());
                                 Deliver(read);
                             });
}

void RedisLoopConnection::Deliver(std::size_t read) {
    const unsigned generation = m_generation;
    redisReaderFeed(m_reader, m_input.data(), read);
    for (;;) {
        void* raw = nullptr;
        if (redisReaderGetReply(m_reader, &raw) != REDIS_OK)
            return Break("redis: a reply cannot be read");
        if (!raw)
            break;
        RedisReply reply(static_cast<redisReply*>(raw));
        if (m_sent.empty())
            return Break("redis: a reply without a command");
        // The call leaves the queue before it completes, since its completion may send more
        // commands or break the connection, both of which change m_sent.
        Call call = std::move(m_sent.front());
        m_sent.pop_front();
        call.done(std::move(reply), "");
        if (generation != m_generation)
            return;  // the completion broke the connection
    }
    ArmTimer();
    Read();
}

// While replies are owed, the next must come within the timeout.
void RedisLoopConnection::ArmTimer() {
    if (m_sent.empty()) {
        m_timer.cancel();
        return;
    }
    const unsigned generation = m_generation;
    m_timer.expires_after(kReplyTimeout);
    m_timer.async_wait([this, generation](boost::system::error_code error) {
        if (!error && generation == m_generation && !m_sent.empty())
            Break("redis: no reply in time");
    });
}

void RedisLoopConnection::Break(const std::string& reason) {
    // Raised first, so that the handlers cancelled below find a newer generation and return.
    ++m_generation;
    boost::system::error_code ignored;
    m_socket.close(ignored);
    m_timer.cancel();
    m_open = false;
    m_connecting = false;
    m_writing = false;
    m_output.clear();
    std::deque<Call> owed;
    owed.swap(m_sent);
    for (Call& call : m_waiting)
        owed.push_back(std::move(call));
    m_waiting.clear();
    if (std::optional<Call> shared = TakeShared())
        owed.push_back(std::move(*shared));
    std::vector<Call> failed;
    // Sent calls come first, then waiting ones, then the shared command, which keeps their order
    // for the next socket. The first break takes attempts from 0 to 1 and the call waits again;
    // the second makes it 2 and the call fails.
    for (Call& call : owed) {
        if (++call.attempts < 2)
            m_waiting.push_back(std::move(call));
        else
            failed.push_back(std::move(call));
    }
    if (!m_waiting.empty())
        Connect();
    // Completions run last, when the state is whole again, because they may call Send themselves.
    for (Call& call : failed)
        call.done(nullptr, reason);
}

RedisLoopConnection& RedisLoopConnections::For(const void* store, asio::io_context& loop,
                                               const RedisAddress& address) {
    // Each store has its own connection on a loop, found by the store's address; the address
    // settings count only when the connection is created.
    std::unique_ptr<RedisLoopConnection>& connection = m_connections[store];
    if (!connection)
        connection = std::make_unique<RedisLoopConnection>(loop, address);
    return *connection;
}

}  // namespace bopli::server
