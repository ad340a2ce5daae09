#pragma once

namespace boost::asio {
class io_context;
}

namespace bopli::server {

// The event loop that runs on this thread, if any; the HTTP layer sets it on its loop threads,
// so that a store can answer on the loop itself.
boost::asio::io_context* CurrentEventLoop();
void SetCurrentEventLoop(boost::asio::io_context* loop);

}  // namespace bopli::server
