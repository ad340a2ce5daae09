/*
 * Decides by exact comparison whether a page's origin may read the answers, and builds the headers
 * that tell the browser so.
 */
#include "server/CorsPolicy.h"

namespace bopli::server {

bool CorsPolicy::Allows(std::string_view origin) const {
    return !origin.empty() && m_origins.contains(origin);
}

CorsPolicy::Headers CorsPolicy::AnswerHeaders(std::string_view origin) const {
    if (!enabled())
        return {};
    // Caches must keep the answers to different origins apart, allowed or not.
    Headers headers = {{"Vary", "Origin"}};
    // A refused origin still gets Vary, but without this header the browser withholds the answer
    // from the page.
    if (Allows(origin))
        headers.emplace_back("Access-Control-Allow-Origin", std::string(origin));
    return headers;
}

CorsPolicy::Headers CorsPolicy::PreflightHeaders() {
    return {{"Access-Control-Allow-Methods", "GET, POST"},
            {"Access-Control-Allow-Headers", "Content-Type"},
            {"Access-Control-Max-Age", "600"}};
}

}  // namespace bopli::server
