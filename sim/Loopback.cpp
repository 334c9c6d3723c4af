/*
 * Tests whether a socket address, or a numeric address text turned into one, is a loopback
 * address; the text form builds a sockaddr and runs the same check.
 */
#include "Loopback.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

namespace qrxsim::Loopback {

bool IsLoopback(const sockaddr* address, std::size_t length) {
    // The family field must fit before it is read, and each family then needs its whole structure
    // length.
    if (address == nullptr || length < sizeof(sa_family_t))
        return false;
    if (address->sa_family == AF_INET && length >= sizeof(sockaddr_in)) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        return (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
    }
    if (address->sa_family == AF_INET6 && length >= sizeof(sockaddr_in6)) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
    }
    return false;
}

bool IsLoopbackText(const std::string& text, bool ipv6) {
    if (ipv6) {
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        return inet_pton(AF_INET6, text.c_str(), &a.sin6_addr) == 1 &&
               IsLoopback(reinterpret_cast<const sockaddr*>(&a), sizeof a);
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    return inet_pton(AF_INET, text.c_str(), &a.sin_addr) == 1 &&
           IsLoopback(reinterpret_cast<const sockaddr*>(&a), sizeof a);
}

} // namespace qrxsim::Loopback
