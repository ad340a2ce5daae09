/*
 * Puts a RequestHandler behind an httplib server, plain or TLS. The constructor sets the limits
 * and registers one lambda for four methods on every path; it copies a request into a Request, has
 * it handled and sends the answer as JSON. Bind must come before Listen, which blocks its thread
 * until Stop is called from another. The handler is held by reference and must outlive the server.
 */
#include "server/HttpServer.h"

#include <httplib.h>

#include <stdexcept>

#include "server/ServerLog.h"

namespace bopli::server {

namespace {

// How many requests a client may send over one kept-alive connection before httplib closes it and
// a new handshake is needed.
constexpr std::size_t kMaxRequestsPerConnection = 100000;

// The query of the request line only: httplib also puts the fields of a form body in
// `params`, and a body must neither reach the log nor stand in for the query.
httplib::Params QueryOf(const httplib::Request& in) {
    httplib::Params query;
    // A target without a question mark leaves the query empty.
    if (const std::size_t mark = in.target.find('?'); mark != std::string::npos)
        httplib::detail::parse_query_text(in.target.substr(mark + 1), query);
    return query;
}

Request ToRequest(const httplib::Request& in) {
    Request request{.method = in.method,
                    .path = in.path,
                    .query = {},
                    .body = in.body,
                    .client = in.remote_addr};
    // The first value of a repeated key wins: a=1&a=2 is handled as a=1.
    for (const auto& [key, value] : QueryOf(in))
        request.query.try_emplace(key, value);
    return request;
}

void Send(httplib::Response& out, const Response& response) {
    out.status = response.httpStatus;
    out.set_content(response.body, "application/json");
}

}  // namespace

// For the path /list with order=coin and user_id=7 this gives /list?order=coin&user_id=[redacted].
// Pairs come in key order, not in the order sent.
std::string RedactedTarget(const std::string& path,
                           const std::multimap<std::string, std::string>& query) {
    std::string target = path;
    char separator = '?';
    for (const auto& [key, value] : query) {
        target += separator + key + '=' + (key == "user_id" ? "[redacted]" : value);
        separator = '&';
    }
    return target;
}

HttpServer::HttpServer(RequestHandler& handler, const HttpOptions& options) {
    if (options.tls) {
        auto tls = std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(),
                                                        options.keyFile.c_str());
        // Unusable files do not make the SSLServer constructor throw, so its state has to be asked
        // for.
        if (!tls->is_valid())
            throw std::runtime_error("cannot load the certificate " +
                                     options.certificateFile.string() + " or its key " +
                                     options.keyFile.string());
        m_server = std::move(tls);
    } else {
        m_server = std::make_unique<httplib::Server>();
    }
    // A pool with no workers would accept connections and never answer, so zero or less becomes
    // one.
    const int threads = std::max(options.threads, 1);
    // httplib owns and deletes the pool. A connection holds its worker for as long as it is kept
    // alive, so the count bounds the connections served at once.
    m_server->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    m_server->set_payload_max_length(options.maxBodyBytes);
    m_server->set_keep_alive_max_count(kMaxRequestsPerConnection);
    // Headers and body go out in separate writes; without this, Nagle's algorithm holds the
    // body back until the peer's delayed acknowledgement.
    m_server->set_tcp_nodelay(true);

    auto serve = [&handler](const httplib::Request& in, httplib::Response& out) {
        Send(out, handler.Handle(ToRequest(in)));
    };
    m_server->Get(".*", serve);
    m_server->Post(".*", serve);
    m_server->Put(".*", serve);
    m_server->Delete(".*", serve);
    // Refusals of the HTTP layer itself (oversized bodies, bad request lines) get an envelope.
    const httplib::Server::HandlerWithResponse envelope = [](const httplib::Request&,
                                                             httplib::Response& out) {
        // httplib also calls this for the handler's own answers of 400 and above; those already
        // have a body and must keep it.
        if (!out.body.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        Send(out, RequestHandler::Error(
                      out.status, out.status == 413 ? "the body is too large" : "bad request"));
        return httplib::Server::HandlerResponse::Handled;
    };
    m_server->set_error_handler(envelope);
    if (options.accessLog) {
        // The target is rebuilt from path and query because in.target would put the user id in the
        // log.
        m_server->set_logger([](const httplib::Request& in, const httplib::Response& out) {
            ServerLog::Info("{} {} {} {}", in.remote_addr, in.method,
                            RedactedTarget(in.path, QueryOf(in)), out.status);
        });
    }
}

// Defined here because the header only declares httplib::Server, and the unique_ptr needs the
// complete type to delete it.
HttpServer::~HttpServer() = default;

int HttpServer::Bind(const std::string& address, int port) {
    // For port 0 the parameter is overwritten with the port the system chose, so the return below
    // reports the real one.
    const bool bound = port == 0 ? (port = m_server->bind_to_any_port(address)) > 0
                                 : m_server->bind_to_port(address, port);
    if (!bound)
        throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port));
    return port;
}

bool HttpServer::Listen() {
    return m_server->listen_after_bind();
}

void HttpServer::Stop() {
    m_server->stop();
}

}  // namespace bopli::server
