/*
 * Address helpers for the host screens. One checks an address and gives a specific message, one
 * finds the local source address towards the switch, and one tests subnet coverage. Each parses
 * dotted quads into host-order 32-bit numbers.
 */
#include "screens/system/HostAddress.h"

#include "snmp/AddressChecks.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

QString HostAddressProblem(const QString& text) {
    const std::optional<uint32_t> address = ParseDottedQuad(text);
    if (!address)
        return QStringLiteral("Please input a valid IP");
    if (*address == 0 || *address == 0xffffffffu)
        return QStringLiteral("you can't input this ip address");
    if ((*address >> 24) == 127)
        return QStringLiteral("you can't input ip address like 127.*.*.*");
    if (!IsUnicastIPv4(text))
        return QStringLiteral("Please input a valid ip");
    return {};
}

QString StationAddressTowards(const QString& address, quint16 port) {
    const std::optional<uint32_t> target = ParseDottedQuad(address);
    if (!target)
        return {};
    // Connecting a UDP socket only picks the route and the source address.
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return {};
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(*target);
    sockaddr_in local{};
    socklen_t length = sizeof local;
    // Connecting a datagram socket sends no packet. getsockname then reports the local address the
    // route chose, and both calls must succeed.
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 &&
                    ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) == 0;
    ::close(fd);
    if (!ok)
        return {};
    const uint32_t v4 = ntohl(local.sin_addr.s_addr);
    return QStringLiteral("%1.%2.%3.%4")
        .arg(v4 >> 24)
        .arg((v4 >> 16) & 0xff)
        .arg((v4 >> 8) & 0xff)
        .arg(v4 & 0xff);
}

bool AddressCovered(const QString& station, const std::vector<std::pair<QString, QString>>& hosts) {
    const std::optional<uint32_t> own = ParseDottedQuad(station);
    if (!own)
        return false;
    // The first host that matches ends the search. Hosts that do not parse are skipped.
    for (const auto& [host, maskText] : hosts) {
        const std::optional<uint32_t> address = ParseDottedQuad(host);
        if (!address)
            continue;
        const std::optional<uint32_t> mask =
            maskText.isEmpty() ? std::optional<uint32_t>(0xffffffffu) : ParseDottedQuad(maskText);
        if (mask && (*own & *mask) == (*address & *mask))
            return true;
    }
    return false;
}
