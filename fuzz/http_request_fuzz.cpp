// Fuzz target for the server's HTTP request parsing. Input: one byte choosing how many bytes
// arrive at a time, then the raw bytes of a connection, which may hold several requests. Every
// request is either read whole within the limits or refused with a status of its own, and a
// refused request ends the connection.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fuzz/support/Fuzzing.h"
#include "server/HttpRequestParser.h"

namespace {

using bopli::server::HttpLimits;
using bopli::server::HttpRequestParser;

constexpr HttpLimits kLimits{.maxHeaderBytes = 1024, .maxLineBytes = 256, .maxBodyBytes = 512};
constexpr int kMaxRequests = 64;

void CheckRequest(HttpRequestParser& parser) {
    const bopli::server::Request request = parser.TakeRequest("fuzz");
    bopli::fuzz::Check(!request.method.empty(), "a request has a method");
    bopli::fuzz::Check(request.body.size() <= kLimits.maxBodyBytes, "the body is within its limit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest = bopli::fuzz::AsText(data, size);
    const std::size_t step = rest.empty() ? 1 : 1 + static_cast<uint8_t>(rest[0]) % 64;
    rest.remove_prefix(rest.empty() ? 0 : 1);
    std::optional<HttpRequestParser> parser(std::in_place, kLimits);
    std::size_t window = step;  // what has arrived so far of the bytes not yet taken
    for (int requests = 0; requests < kMaxRequests;) {
        const std::string_view arrived = rest.substr(0, window);
        const std::size_t used = parser->Feed(arrived);
        bopli::fuzz::Check(used <= arrived.size(), "it takes only what arrived");
        rest.remove_prefix(used);
        window = arrived.size() - used + step;
        if (const auto& refusal = parser->refusal()) {
            const int status = refusal->httpStatus;
            bopli::fuzz::Check(status == 400 || status == 413 || status == 414 || status == 431,
                               "a refusal has a status of its own");
            bopli::fuzz::Check(!refusal->message.empty(), "a refusal says why");
            return 0;
        }
        if (parser->done()) {
            CheckRequest(*parser);
            parser.emplace(kLimits);
            window = step;
            ++requests;
        } else if (used == 0 && arrived.size() == rest.size()) {
            // The connection ends.
            parser->FeedEnd();
            if (parser->done())
                CheckRequest(*parser);
            return 0;
        }
    }
    return 0;
}
