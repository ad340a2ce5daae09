#pragma once

#include <string>
#include <string_view>

namespace bopli::test {

// A TCP connection to a loopback port, for what HTTP client libraries would not send: idle
// and slow clients, floods, broken lines.
class RawConnection {
public:
    explicit RawConnection(int port);  // throws std::runtime_error when it cannot connect
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // False once the server has closed the connection.
    bool Send(std::string_view bytes);
    // One answer (its header and the body its Content-Length gives); empty when the
    // connection closes or `seconds` pass first.
    std::string ReadAnswer(double seconds);
    // Whether the server closes the connection within `seconds`.
    bool ClosedWithin(double seconds);

private:
    int m_fd = -1;
    std::string m_received;
};

// The status code of an answer's status line; 0 when there is none.
int StatusOf(const std::string& answer);
// The body of an answer.
std::string BodyOf(const std::string& answer);

}  // namespace bopli::test
