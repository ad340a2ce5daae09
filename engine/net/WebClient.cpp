#include "engine/net/WebClient.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/net/CurlTransfer.h"
#include "engine/net/WebTransfers.h"

namespace bopli {

WebResponse WebClient::Perform(const WebRequest& request) {
    CurlTransfer transfer(request);
    if (!transfer.handle())
        return WebResponse{false, 0, {}, "cannot start a web request"};
    return transfer.Finish(curl_easy_perform(transfer.handle()));
}

void WebClient::Send(WebRequest request, std::function<void(WebResponse)> done) {
    Engine::Current().System<WebTransfers>().Start(std::move(request), std::move(done));
}

std::string WebClient::EscapeQueryValue(const std::string& value) {
    std::string escaped;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            escaped += static_cast<char>(c);
        else
            escaped += fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string WebClient::LogExcerpt(std::string_view body) {
    std::size_t length = std::min(body.size(), kLogExcerptBytes);
    // Not in the middle of a UTF-8 sequence.
    while (length > 0 && length < body.size() &&
           (static_cast<unsigned char>(body[length]) & 0xC0) == 0x80)
        --length;
    std::string excerpt(body.substr(0, length));
    for (char& c : excerpt) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    if (length < body.size())
        excerpt += fmt::format("... ({} bytes)", body.size());
    return excerpt;
}

}  // namespace bopli
