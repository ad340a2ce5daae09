/*
 * Keeps one loop pointer per thread, null until set, so that no thread sees another's.
 */
#include "server/EventLoop.h"

namespace bopli::server {

namespace {

thread_local boost::asio::io_context* current = nullptr;

}  // namespace

boost::asio::io_context* CurrentEventLoop() {
    return current;
}

void SetCurrentEventLoop(boost::asio::io_context* loop) {
    current = loop;
}

}  // namespace bopli::server
