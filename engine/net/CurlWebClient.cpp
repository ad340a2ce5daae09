// WebClient's transport on the desktop: libcurl, its requests on the engine's network thread.
#include "engine/core/Engine.h"
#include "engine/net/CurlTransfer.h"
#include "engine/net/WebClient.h"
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

}  // namespace bopli
