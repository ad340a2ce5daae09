// WebClient's transport in the browser: the page's own HTTP client through emscripten's fetch,
// which calls back on the main thread between frames; the answer reaches `done` at the start of
// the next frame, as on the desktop. The browser checks TLS peers against its own trust store,
// so WebRequest::caFile plays no part here.
#include <emscripten/fetch.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/net/WebClient.h"

namespace bopli {

namespace {

// What a request in flight keeps alive until its callback.
struct Exchange {
    std::function<void(WebResponse)> done;
    std::vector<std::string> headerTexts;
    std::vector<const char*> headers;  // name, value, ..., null
    std::string body;
    std::size_t maxAnswerBytes = 0;
};

void Finish(emscripten_fetch_t* fetch) {
    std::unique_ptr<Exchange> exchange(static_cast<Exchange*>(fetch->userData));
    WebResponse response;
    // Status 0: nothing came back (no connection, refused by the page's rules, timeout).
    // The browser reads an answer whole: one longer than the request allows is refused after.
    if (fetch->status != 0 && fetch->numBytes > exchange->maxAnswerBytes) {
        response.error =
            fmt::format("the answer is longer than {} bytes; refused", exchange->maxAnswerBytes);
    } else if (fetch->status != 0) {
        response.received = true;
        response.status = fetch->status;
        if (fetch->data && fetch->numBytes > 0)
            response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    } else {
        response.error = fetch->statusText[0] ? fetch->statusText : "no answer from the server";
    }
    emscripten_fetch_close(fetch);
    if (Engine::HasCurrent()) {
        Engine::Current().mainThread().Post(
            [done = std::move(exchange->done), response = std::move(response)]() mutable {
                done(std::move(response));
            });
    }
}

}  // namespace

WebResponse WebClient::Perform(const WebRequest&) {
    WebResponse response;
    response.error = "a page cannot wait for an answer: use WebClient::Send";
    return response;
}

void WebClient::Send(WebRequest request, std::function<void(WebResponse)> done) {
    auto exchange = std::make_unique<Exchange>();
    exchange->done = std::move(done);
    for (auto& [name, value] : request.headers) {
        exchange->headerTexts.push_back(std::move(name));
        exchange->headerTexts.push_back(std::move(value));
    }
    for (const std::string& text : exchange->headerTexts)
        exchange->headers.push_back(text.c_str());
    exchange->headers.push_back(nullptr);
    exchange->body = std::move(request.body);
    exchange->maxAnswerBytes = request.maxAnswerBytes;

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    const std::size_t methodLength =
        std::min(request.method.size(), sizeof(attr.requestMethod) - 1);
    std::memcpy(attr.requestMethod, request.method.data(), methodLength);
    attr.requestMethod[methodLength] = '\0';
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.requestHeaders = exchange->headers.data();
    if (request.method != "GET") {
        attr.requestData = exchange->body.data();
        attr.requestDataSize = exchange->body.size();
    }
    attr.timeoutMSecs = static_cast<unsigned>(request.timeoutSeconds * 1000);
    attr.onsuccess = Finish;
    attr.onerror = Finish;
    attr.userData = exchange.release();
    emscripten_fetch(&attr, request.url.c_str());
}

}  // namespace bopli
