/*
 * Turns the raw bytes of a connection into one Request, or into a refusal with its status. Feed
 * passes the bytes to the Beast parser, maps its errors to answers and checks the line lengths
 * once the header is complete; TakeRequest then splits and decodes the target. The first refusal
 * is final: after it Feed takes nothing more and done() stays false.
 */
#include "server/HttpRequestParser.h"

#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/http/error.hpp>

#include "engine/core/HexDigit.h"

namespace bopli::server {

namespace http = boost::beast::http;

std::string DecodeTargetPart(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Needs two hex digits after the sign: "%41" gives 4 * 16 + 1 = 65, an 'A', while "100%"
        // and "%zz" stay as they are.
        if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += plusIsSpace && c == '+' ? ' ' : c;
        }
    }
    return decoded;
}

std::map<std::string, std::string> ParseQuery(std::string_view query) {
    std::map<std::string, std::string> values;
    while (!query.empty()) {
        // Splits before decoding, so an encoded "%26" stays inside its value. In "a=1&b" the last
        // pair has no '&': `end` becomes the size, and "b" gets an empty value.
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        if (pair.empty())
            continue;
        const std::size_t equals = std::min(pair.find('='), pair.size());
        const std::string_view value =
            equals < pair.size() ? pair.substr(equals + 1) : std::string_view();
        values.try_emplace(DecodeTargetPart(pair.substr(0, equals), true),
                           DecodeTargetPart(value, true));
    }
    return values;
}

HttpRequestParser::HttpRequestParser(const HttpLimits& limits)
    : m_maxLineBytes(limits.maxLineBytes) {
    m_parser.header_limit(static_cast<std::uint32_t>(limits.maxHeaderBytes));
    m_parser.body_limit(limits.maxBodyBytes);
    // Parses the body in the same call as the header; otherwise a body that came with the header
    // would wait for a further read.
    m_parser.eager(true);
}

void HttpRequestParser::Refuse(int httpStatus, std::string message) {
    if (!m_refusal)
        m_refusal = Refusal{httpStatus, std::move(message)};
}

std::size_t HttpRequestParser::Feed(std::string_view bytes) {
    if (m_refusal || m_parser.is_done())
        return 0;
    const bool headerBefore = m_parser.is_header_done();
    boost::beast::error_code error;
    const std::size_t used = m_parser.put(boost::asio::buffer(bytes.data(), bytes.size()), error);
    // need_more is no failure: the bytes ended inside an element, and the caller offers the rest
    // again.
    if (error == http::error::header_limit)
        Refuse(431, "the request header is too large");
    else if (error == http::error::body_limit)
        Refuse(413, "the body is too large");
    else if (error && error != http::error::need_more)
        Refuse(400, "bad request: " + error.message());
    if (!headerBefore && m_parser.is_header_done())
        CheckLines();
    return used;
}

void HttpRequestParser::FeedEnd() {
    // Ending before a request began is the clean end of a connection.
    if (m_refusal || m_parser.is_done() || !m_parser.got_some())
        return;
    boost::beast::error_code error;
    m_parser.put_eof(error);
    if (error)
        Refuse(400, "bad request: the connection ended inside the request");
}

// The section as a whole is capped by the parser; each line on its own here.
void HttpRequestParser::CheckLines() {
    const auto& header = m_parser.get();
    if (header.target().size() > m_maxLineBytes)
        return Refuse(414, "the request target is too long");
    for (const auto& field : header) {
        // The 2 counts the colon and a space: with a limit of 8192, a name of 6 and a value of
        // 8184 just fit.
        if (field.name_string().size() + field.value().size() + 2 > m_maxLineBytes)
            return Refuse(431, "a request header line is too long");
    }
}

std::string_view HttpRequestParser::Field(std::string_view name) const {
    const auto& header = m_parser.get();
    const auto it = header.find(boost::beast::string_view(name.data(), name.size()));
    if (it == header.end())
        return {};
    // A view into the parser's message, so it must not outlive the parser.
    return {it->value().data(), it->value().size()};
}

bool HttpRequestParser::expectsContinue() const {
    const std::string_view expect = Field("Expect");
    // The size is compared first, which keeps std::equal within the literal.
    return expect.size() == 12 && std::equal(expect.begin(), expect.end(), "100-continue",
                                             [](char a, char b) { return std::tolower(a) == b; });
}

Request HttpRequestParser::TakeRequest(std::string client) {
    auto& message = m_parser.get();
    const std::string_view target(message.target().data(), message.target().size());
    // The split comes before decoding: "/a%3Fb?x=1" has the path "/a?b" and the query x=1.
    const std::size_t mark = std::min(target.find('?'), target.size());
    Request request;
    request.method = std::string(message.method_string());
    request.path = DecodeTargetPart(target.substr(0, mark), false);
    if (mark < target.size())
        request.query = ParseQuery(target.substr(mark + 1));
    // Moves the body out of the parser, so a request can be taken only once.
    request.body = std::move(message.body());
    request.client = std::move(client);
    return request;
}

}  // namespace bopli::server
