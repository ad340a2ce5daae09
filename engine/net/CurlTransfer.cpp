#include "engine/net/CurlTransfer.h"

#include <fmt/format.h>

#include <mutex>

namespace bopli {

namespace {

constexpr long kMaxRedirects = 0;

}  // namespace

void InitializeCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlTransfer::CurlTransfer(WebRequest request) : m_request(std::move(request)) {
    InitializeCurl();
    m_curl = curl_easy_init();
    if (!m_curl)
        return;
    for (const auto& [name, value] : m_request.headers) {
        const std::string line = name + ": " + value;
        m_headers = curl_slist_append(m_headers, line.c_str());
    }
    CURL* c = m_curl;
    curl_easy_setopt(c, CURLOPT_URL, m_request.url.c_str());
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, m_request.method.c_str());
    if (m_request.method != "GET") {
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, m_request.body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(m_request.body.size()));
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, m_headers);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_request.caFile.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, m_request.caFile.c_str());
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeoutSeconds * 1000));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Each exchange on a connection of its own, closed when it ends: the requests are few,
    // and no idle connection is left open on the server.
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, m_error);
    // A declared length past the limit is refused before the body comes; an undeclared one is
    // cut off as it passes the limit.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(m_request.maxAnswerBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
}

CurlTransfer::~CurlTransfer() {
    if (m_curl)
        curl_easy_cleanup(m_curl);
    curl_slist_free_all(m_headers);
}

size_t CurlTransfer::Append(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const size_t bytes = size * count;
    if (transfer.m_body.size() + bytes > transfer.m_request.maxAnswerBytes) {
        transfer.m_tooLong = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer.m_body.append(data, bytes);
    return bytes;
}

WebResponse CurlTransfer::Finish(CURLcode code) {
    WebResponse response;
    if (code != CURLE_OK) {
        if (m_tooLong || code == CURLE_FILESIZE_EXCEEDED)
            response.error = fmt::format("the answer is longer than {} bytes; refused",
                                         m_request.maxAnswerBytes);
        else
            response.error = *m_error ? m_error : curl_easy_strerror(code);
        return response;
    }
    response.received = true;
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(m_body);
    return response;
}

}  // namespace bopli
