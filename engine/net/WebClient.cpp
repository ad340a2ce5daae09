// WebClient's parts that do not depend on the platform's transport (CurlWebClient.cpp on the
// desktop, FetchWebClient.cpp in the browser).
#include "engine/net/WebClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace bopli {

std::string WebClient::EscapeQueryValue(const std::string& value) {
    std::string escaped;
    // Unsigned, as isalnum must not get a negative value. Bytes are escaped one by one: a space
    // becomes %20, and a two-byte UTF-8 letter becomes two escapes.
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
