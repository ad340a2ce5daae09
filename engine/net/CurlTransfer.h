#pragma once

#include <curl/curl.h>

#include <string>

#include "engine/net/WebClient.h"

namespace bopli {

// curl's process-wide set-up, done once whoever asks first.
void InitializeCurl();

// One request on a curl easy handle: set up from the request, its answer collected up to the
// request's limit, and made into a response when the transfer ends. The blocking client and
// the network thread share it. It holds pointers into itself, so it stays where it was made.
class CurlTransfer {
public:
    explicit CurlTransfer(WebRequest request);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Null when curl could not start a handle.
    CURL* handle() const { return m_curl; }
    // The response of a transfer that ended with this code.
    WebResponse Finish(CURLcode code);

private:
    static size_t Append(char* data, size_t size, size_t count, void* self);

    WebRequest m_request;
    CURL* m_curl = nullptr;
    curl_slist* m_headers = nullptr;
    std::string m_body;
    bool m_tooLong = false;
    char m_error[CURL_ERROR_SIZE] = {};
};

}  // namespace bopli
