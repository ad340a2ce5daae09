/*
 * Builds an HTTP client with ten-second limits for connecting and for reading.
 */
#include "ServerClients.h"

namespace bopli::test {

httplib::Client PatientClient(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(10);
    client.set_read_timeout(10);
    return client;
}

}  // namespace bopli::test
