#pragma once

#include <cstddef>

namespace bopli::server {

// What one request may be: the request line and the header fields together, each of their
// lines, and the body.
struct HttpLimits {
    std::size_t maxHeaderBytes = 16 * 1024;
    std::size_t maxLineBytes = 8 * 1024;
    std::size_t maxBodyBytes = 4096;
};

}  // namespace bopli::server
