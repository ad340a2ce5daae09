/*
 * Serves a RequestHandler over HTTP or HTTPS with coroutines on a fixed set of event loops, one
 * thread per loop. An accept coroutine on the first loop hands each new socket to a loop in turn,
 * and the connection stays there. It reads a request, gets the answer on the loop itself, through
 * a callback or from a worker thread, writes it, and repeats while the connection is kept alive.
 * Bind comes before Listen, which blocks until Stop ends the loops; the destructor then waits a
 * limited time for answers still owed.
 */
#include "server/HttpServer.h"

#include <openssl/ssl.h>

#include <atomic>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/core/detect_ssl.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <stdexcept>
#include <thread>

#include "server/CorsPolicy.h"
#include "server/EventLoop.h"
#include "server/HttpRequestParser.h"
#include "server/ServerLog.h"

namespace bopli::server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Answer = http::response<http::string_body>;

// A failed operation returns its error code as the first element instead of throwing, so the
// awaits below check it in place.
constexpr auto kTuple = asio::as_tuple(asio::use_awaitable);
constexpr std::size_t kReadChunk = 4096;
constexpr std::chrono::seconds kCloseLinger{1};
constexpr std::chrono::milliseconds kAcceptPause{100};
constexpr std::chrono::seconds kDrainLimit{5};

// The view holds only until the buffer next changes, since preparing or consuming may move or drop
// the bytes.
std::string_view View(const beast::flat_buffer& buffer) {
    return {static_cast<const char*>(buffer.data().data()), buffer.size()};
}

Answer MakeAnswer(Response response, unsigned version, bool keepAlive,
                  const CorsPolicy::Headers& headers) {
    Answer answer{static_cast<http::status>(response.httpStatus), version};
    for (const auto& [name, value] : headers)
        answer.set(name, value);
    // A 204 must not carry a body, so it gets no content type either.
    if (response.httpStatus != 204) {
        answer.set(http::field::content_type, "application/json");
        answer.body() = std::move(response.body);
    }
    answer.keep_alive(keepAlive);
    // Sets Content-Length from the body, so it comes after the body is in place; a client on a
    // kept-alive connection needs it to find the end of the answer.
    answer.prepare_payload();
    return answer;
}

asio::ssl::context MakeTlsContext(const HttpOptions& options) {
    asio::ssl::context context(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    // An idle connection keeps no TLS buffers.
    SSL_CTX_set_mode(context.native_handle(), SSL_MODE_RELEASE_BUFFERS);
    boost::system::error_code error;
    // The key is loaded only when the chain was, so `error` keeps the first failure. The exception
    // leaves the constructor of the server, which then never starts.
    context.use_certificate_chain_file(options.certificateFile.string(), error);
    if (!error)
        context.use_private_key_file(options.keyFile.string(), asio::ssl::context::pem, error);
    if (error)
        throw std::runtime_error("cannot load the certificate " + options.certificateFile.string() +
                                 " or its key " + options.keyFile.string() + ": " +
                                 error.message());
    return context;
}

}  // namespace

// Builds a text for the log from decoded parts, with the keys in map order: path /a with x=1 and
// user_id=7 gives /a?user_id=[redacted]&x=1.
std::string RedactedTarget(const std::string& path,
                           const std::map<std::string, std::string>& query) {
    std::string target = path;
    char separator = '?';
    for (const auto& [key, value] : query) {
        target += separator + key + '=' + (key == "user_id" ? "[redacted]" : value);
        separator = '&';
    }
    return target;
}

struct HttpServer::State {
    State(RequestHandler& handler, const HttpOptions& options)
        : handler(handler),
          options(options),
          cors(options.corsOrigins),
          workers(static_cast<std::size_t>(std::max(options.workerThreads, 1))) {
        if (options.tls)
            tls.emplace(MakeTlsContext(options));
        // At least one loop exists whatever ioThreads says; Accept's remainder and the calls of
        // loops.front() rely on it.
        for (int i = 0; i < std::max(options.ioThreads, 1); ++i) {
            // The hint 1 promises that a single thread runs this loop, so the coroutines of a
            // connection need no locks among themselves. The guard keeps run() from returning
            // while the loop has nothing to do.
            loops.push_back(std::make_unique<asio::io_context>(1));
            guards.emplace_back(loops.back()->get_executor());
        }
        acceptor.emplace(*loops.front());
    }

    asio::awaitable<void> Accept();
    asio::awaitable<void> Connect(tcp::socket socket);
    template <typename Stream>
    asio::awaitable<void> Serve(Stream& stream, beast::flat_buffer& buffer,
                                const std::string& client);
    template <typename Stream>
    asio::awaitable<bool> ReadRequest(Stream& stream, beast::flat_buffer& buffer,
                                      HttpRequestParser& parser);
    asio::awaitable<Response> Respond(const Request& request);
    asio::awaitable<std::optional<Response>> StartWithoutThread(const Request& request);
    asio::awaitable<void> RefusePlainHttp(beast::tcp_stream& stream);
    asio::awaitable<void> LingeringClose(beast::tcp_stream& stream);

    RequestHandler& handler;
    HttpOptions options;
    CorsPolicy cors;
    // Set only when the server speaks TLS. Declared before the loops, so it is destroyed after the
    // suspended connections that were made from it.
    std::optional<asio::ssl::context> tls;
    std::vector<std::unique_ptr<asio::io_context>> loops;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
    std::optional<tcp::acceptor> acceptor;
    // Used by Accept alone, on the first loop, so it needs no lock.
    std::size_t nextLoop = 0;
    std::atomic<int> startedWithoutThread{0};  // answers the store still owes
    // Declared last, so that it stops and joins first: its tasks refer to the connections.
    asio::thread_pool workers;
};

asio::awaitable<void> HttpServer::State::Accept() {
    for (;;) {
        // With 3 loops the sockets go to loops 0, 1, 2, 0 and so on. The accept itself runs on the
        // first loop, but the new socket is bound to the chosen one.
        asio::io_context& loop = *loops[nextLoop++ % loops.size()];
        auto [error, socket] = co_await acceptor->async_accept(loop, kTuple);
        // Closing the acceptor aborts the pending accept, which ends this coroutine; other errors
        // are retried.
        if (error == asio::error::operation_aborted)
            co_return;
        if (error) {
            // Out of descriptors, most likely: wait for connections to close.
            ServerLog::Error("cannot accept a connection: {}", error.message());
            // The next accept would likely fail at once as well, and without a pause this would
            // spin and flood the log.
            asio::steady_timer pause(acceptor->get_executor(), kAcceptPause);
            co_await pause.async_wait(kTuple);
            continue;
        }
        socket.set_option(tcp::no_delay(true), error);
        asio::co_spawn(loop, Connect(std::move(socket)), asio::detached);
    }
}

asio::awaitable<void> HttpServer::State::Connect(tcp::socket socket) {
    boost::system::error_code error;
    // Read before the socket moves into the stream. With the error argument a peer that has
    // already gone does not throw; it gives the default address.
    const std::string client = socket.remote_endpoint(error).address().to_string();
    beast::tcp_stream stream(std::move(socket));
    beast::flat_buffer buffer;
    if (!tls) {
        co_await Serve(stream, buffer, client);
        co_await LingeringClose(stream);
        co_return;
    }
    stream.expires_after(options.idleTimeout);
    // Reads the first bytes but leaves them in the buffer, where the handshake below picks them
    // up.
    auto [detectError, isTls] = co_await beast::async_detect_ssl(stream, buffer, kTuple);
    if (detectError)
        co_return;
    if (!isTls) {
        co_await RefusePlainHttp(stream);
        co_return;
    }
    beast::ssl_stream<beast::tcp_stream> secure(std::move(stream), *tls);
    beast::get_lowest_layer(secure).expires_after(options.requestTimeout);
    auto [handshakeError, used] =
        co_await secure.async_handshake(asio::ssl::stream_base::server, buffer.data(), kTuple);
    if (handshakeError)
        co_return;
    // These bytes belonged to the handshake; left in the buffer, they would be parsed as a
    // request.
    buffer.consume(used);
    co_await Serve(secure, buffer, client);
    co_await LingeringClose(beast::get_lowest_layer(secure));
}

// Reads until the request is whole or refused; false when the connection ends or times out
// first (it is then closed without an answer).
template <typename Stream>
asio::awaitable<bool> HttpServer::State::ReadRequest(Stream& stream, beast::flat_buffer& buffer,
                                                     HttpRequestParser& parser) {
    auto& socket = beast::get_lowest_layer(stream);
    // Bytes left over from the last read are the start of the next request, so they skip the idle
    // wait and go straight to the parser.
    if (buffer.size() == 0) {
        // An idle connection keeps no buffer.
        buffer.shrink_to_fit();
        socket.expires_after(options.idleTimeout);
        auto [error, read] = co_await stream.async_read_some(buffer.prepare(kReadChunk), kTuple);
        if (error)
            co_return false;
        buffer.commit(read);
    }
    // One deadline for the rest of the request, not renewed by the reads below, so a client that
    // sends a byte at a time still runs out of time.
    socket.expires_after(options.requestTimeout);
    bool continued = false;
    for (;;) {
        buffer.consume(parser.Feed(View(buffer)));
        if (parser.refusal() || parser.done())
            co_return true;
        // The client holds back its body until told to go on, so without this both sides would
        // wait for the timeout. It comes after the refusal check, so a refused header gets its
        // final answer instead, and `continued` keeps it to one per request.
        if (parser.headerDone() && !continued && parser.expectsContinue()) {
            continued = true;
            static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
            auto [error, written] = co_await asio::async_write(
                stream, asio::buffer(kContinue.data(), kContinue.size()), kTuple);
            if (error)
                co_return false;
        }
        auto [error, read] = co_await stream.async_read_some(buffer.prepare(kReadChunk), kTuple);
        if (error == asio::error::eof) {
            parser.FeedEnd();
            co_return parser.done();
        }
        if (error)
            co_return false;
        buffer.commit(read);
    }
}

asio::awaitable<Response> HttpServer::State::Respond(const Request& request) {
    // Turns an exception into a 500 answer, so that the client gets one and the connection's
    // coroutine goes on.
    auto handle = [this, &request]() -> asio::awaitable<Response> {
        try {
            co_return handler.Handle(request);
        } catch (const std::exception& error) {
            ServerLog::Error("a request failed: {}", error.what());
            co_return RequestHandler::Error(500, "internal error");
        }
    };
    // From here the ways are tried in order: on the loop itself, which holds up its other
    // connections meanwhile, then started with a callback, then on a worker thread.
    if (RequestHandler::RunsInline(request))
        co_return co_await handle();
    if (std::optional<Response> answered = co_await StartWithoutThread(request))
        co_return std::move(*answered);
    // The worker uses the request by reference; Serve owns it and stays suspended until the answer
    // is back on this loop.
    co_return co_await asio::co_spawn(workers, handle, asio::use_awaitable);
}

// The answer of a request that the handler can start without a thread; none when it cannot.
// The store's thread hands the answer back to the connection's event loop.
asio::awaitable<std::optional<Response>> HttpServer::State::StartWithoutThread(
    const Request& request) {
    auto initiate = [this, &request](auto completion) {
        // The completion can be moved but not copied, while `finish` is copied into the callback
        // below, so the copies share it.
        auto shared = std::make_shared<decltype(completion)>(std::move(completion));
        // Raised before Start, because the answer may come from another thread before Start
        // returns.
        ++startedWithoutThread;
        auto finish = [this, shared](std::optional<Response> response) {
            // Posting resumes the coroutine on its own loop, whichever thread calls `finish`, and
            // never from inside this initiation.
            asio::post(asio::get_associated_executor(*shared),
                       [shared, response = std::move(response)]() mutable {
                           (*shared)(std::move(response));
                       });
            // Lowered after the post, so a count of zero means that the answers are already queued
            // on their loops.
            --startedWithoutThread;
        };
        bool started = false;
        try {
            started = handler.Start(request, [finish](Response response) { finish(response); });
        } catch (const std::exception& error) {
            ServerLog::Error("a request failed: {}", error.what());
            return finish(RequestHandler::Error(500, "internal error"));
        }
        // The empty result sends Respond on to the worker pool. The completion may run only once,
        // so a handler that returns false must not call back as well.
        if (!started)
            finish(std::nullopt);
    };
    co_return co_await asio::async_initiate<decltype(asio::use_awaitable),
                                            void(std::optional<Response>)>(initiate,
                                                                           asio::use_awaitable);
}

template <typename Stream>
asio::awaitable<void> HttpServer::State::Serve(Stream& stream, beast::flat_buffer& buffer,
                                               const std::string& client) {
    for (;;) {
        // Each request gets a new parser, while the buffer lives on and carries bytes of the next
        // request over.
        HttpRequestParser parser(options.limits);
        if (!co_await ReadRequest(stream, buffer, parser))
            co_return;
        Response response;
        CorsPolicy::Headers headers;
        // These defaults serve a refused request: its header may be incomplete, so the log shows
        // "-", the answer is HTTP/1.1 (11), and the connection closes because the start of a next
        // request cannot be found.
        bool keepAlive = false;
        std::string method = "-", target = "-";
        unsigned version = 11;
        if (const auto& refusal = parser.refusal()) {
            response = RequestHandler::Error(refusal->httpStatus, refusal->message);
        } else {
            keepAlive = parser.keepAlive();
            version = parser.version();
            // Copied, because Field returns a view into the parser. The fields are read before
            // TakeRequest moves parts of the message out.
            const std::string origin(parser.Field("Origin"));
            const bool preflight = CorsPolicy::IsPreflight(
                parser.method(), parser.Field("Access-Control-Request-Method"));
            const Request request = parser.TakeRequest(client);
            method = request.method;
            target = RedactedTarget(request.path, request.query);
            // Added whatever status follows, so that an allowed page can read an error answer too.
            headers = cors.AnswerHeaders(origin);
            // A preflight is answered here and never reaches the handler.
            if (!preflight) {
                response = co_await Respond(request);
            } else if (cors.Allows(origin)) {
                response = Response{204, ""};
                for (auto& header : CorsPolicy::PreflightHeaders())
                    headers.push_back(std::move(header));
            } else {
                response = RequestHandler::Error(403, "this origin may not call the server");
            }
        }
        if (options.accessLog)
            ServerLog::Info("{} {} {} {}", client, method, target, response.httpStatus);
        Answer answer = MakeAnswer(std::move(response), version, keepAlive, headers);
        // Replaces the deadline of the request, so the time spent on the answer does not shorten
        // the time for writing it.
        beast::get_lowest_layer(stream).expires_after(options.writeTimeout);
        auto [error, written] = co_await http::async_write(stream, answer, kTuple);
        if (error || !keepAlive)
            co_return;
    }
}

// Plain HTTP sent to the HTTPS port: a short answer in the clear, then the connection ends.
asio::awaitable<void> HttpServer::State::RefusePlainHttp(beast::tcp_stream& stream) {
    Answer answer =
        MakeAnswer(RequestHandler::Error(400, "this port speaks HTTPS: use an https:// address"),
                   11, false, {});
    stream.expires_after(options.writeTimeout);
    auto [error, written] = co_await http::async_write(stream, answer, kTuple);
    if (!error)
        co_await LingeringClose(stream);
}

// Ends the sending side and drops what the client still sends for a moment, so that closing
// with unread bytes does not reset the connection before the client has read the answer.
asio::awaitable<void> HttpServer::State::LingeringClose(beast::tcp_stream& stream) {
    boost::system::error_code error;
    stream.socket().shutdown(tcp::socket::shutdown_send, error);
    if (error)
        co_return;
    // The reads do not renew this one second, so a client that keeps sending cannot hold the
    // connection longer.
    stream.expires_after(kCloseLinger);
    char scratch[kReadChunk];
    for (;;) {
        auto [readError, read] = co_await stream.async_read_some(asio::buffer(scratch), kTuple);
        if (readError)
            co_return;
    }
}

HttpServer::HttpServer(RequestHandler& handler, const HttpOptions& options)
    : m_state(std::make_unique<State>(handler, options)) {}

// Answers the store still owes arrive from its threads or on the loops; the loops run until
// they are in, for as long as the store may take to answer or fail.
HttpServer::~HttpServer() {
    const auto deadline = std::chrono::steady_clock::now() + kDrainLimit;
    while (m_state->startedWithoutThread > 0 && std::chrono::steady_clock::now() < deadline) {
        for (const auto& loop : m_state->loops) {
            // A stopped loop runs nothing until it is restarted. poll() then runs only what is
            // ready and does not block, so one quiet loop does not hold up the others.
            loop->restart();
            loop->poll();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int HttpServer::Bind(const std::string& address, int port) {
    tcp::acceptor& acceptor = *m_state->acceptor;
    boost::system::error_code error;
    const auto ip = asio::ip::make_address(address, error);
    const tcp::endpoint endpoint(ip, static_cast<unsigned short>(port));
    // Each step runs only when those before it succeeded, so the message reports the first
    // failure.
    if (!error)
        acceptor.open(endpoint.protocol(), error);
    // Lets a restarted server bind while connections of the last one linger; a port that
    // another socket listens on stays refused.
    if (!error)
        acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error)
        acceptor.bind(endpoint, error);
    if (!error)
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        // A separate code, so that closing does not overwrite the error to report. The closed
        // acceptor can be opened again by another Bind.
        boost::system::error_code ignored;
        acceptor.close(ignored);
        throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port) + ": " +
                                 error.message());
    }
    // For port 0 the system picks a free port, and this tells the caller which.
    return acceptor.local_endpoint().port();
}

void HttpServer::Listen() {
    asio::co_spawn(*m_state->loops.front(), m_state->Accept(), asio::detached);
    auto run = [](asio::io_context* loop) {
        // Set before run(), so that handlers on this thread can find their loop, and cleared after
        // it because the thread that called Listen lives on.
        SetCurrentEventLoop(loop);
        loop->run();
        SetCurrentEventLoop(nullptr);
    };
    std::vector<std::thread> threads;
    // Starts at 1, since the calling thread runs the first loop itself: 4 loops need 3 more
    // threads.
    for (std::size_t i = 1; i < m_state->loops.size(); ++i)
        threads.emplace_back(run, m_state->loops[i].get());
    run(m_state->loops.front().get());
    for (std::thread& thread : threads)
        thread.join();
}

void HttpServer::Stop() {
    asio::post(*m_state->loops.front(), [state = m_state.get()] {
        boost::system::error_code ignored;
        state->acceptor->close(ignored);
    });
    // Does not wait: each run() returns after the handler it is in, and Listen returns once all
    // threads have. Unfinished connections stay suspended.
    for (const auto& loop : m_state->loops)
        loop->stop();
}

}  // namespace bopli::server
