#include "engine/net/WebClient.h"

#include <fmt/format.h>

#include <cctype>

namespace bopli {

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

}  // namespace bopli
