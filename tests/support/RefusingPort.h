#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A port on which a socket is bound but does not listen: connections to it are refused.
class RefusingPort {
public:
    RefusingPort() : m_fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(m_fd, reinterpret_cast<sockaddr*>(&address), length);
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(m_fd); }
    int Port() const { return m_port; }

private:
    int m_fd;
    int m_port = 0;
};
