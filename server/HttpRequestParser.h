#pragma once

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "server/HttpLimits.h"
#include "server/RequestHandler.h"

namespace bopli::server {

// Reads one HTTP/1.x request from the bytes of a connection as they arrive, within the
// limits. A request it refuses carries the status and the message of the answer.
class HttpRequestParser {
public:
    struct Refusal {
        int httpStatus;
        std::string message;
    };

    explicit HttpRequestParser(const HttpLimits& limits);

    // Takes the next bytes of the connection; returns how many belong to this request. Bytes
    // not taken are offered again with more behind them (an unfinished header line), or belong
    // to the next request once this one is done.
    std::size_t Feed(std::string_view bytes);
    // The connection ended: a request begun and not whole is refused; before a request
    // began, nothing happens.
    void FeedEnd();

    bool headerDone() const { return m_parser.is_header_done(); }
    bool done() const { return m_parser.is_done() && !m_refusal; }
    const std::optional<Refusal>& refusal() const { return m_refusal; }

    // After the header: a header field's value ("" when absent), whether the client keeps the
    // connection open, and whether it waits for "100 Continue" before sending its body.
    std::string_view Field(std::string_view name) const;
    bool keepAlive() const { return m_parser.keep_alive(); }
    unsigned version() const { return m_parser.get().version(); }
    std::string_view method() const {
        const auto method = m_parser.get().method_string();
        return {method.data(), method.size()};
    }
    bool expectsContinue() const;

    // The request once done: method, percent-decoded path and query (the first value of a
    // repeated key), the body, and the given peer address.
    Request TakeRequest(std::string client);

private:
    void Refuse(int httpStatus, std::string message);
    void CheckLines();

    boost::beast::http::request_parser<boost::beast::http::string_body> m_parser;
    std::size_t m_maxLineBytes;
    std::optional<Refusal> m_refusal;
};

// Percent-decodes a part of a request target; `plusIsSpace` for query keys and values.
std::string DecodeTargetPart(std::string_view text, bool plusIsSpace);
// The query of a request target ("a=1&b=2"): the first value of each key, decoded.
std::map<std::string, std::string> ParseQuery(std::string_view query);

}  // namespace bopli::server
