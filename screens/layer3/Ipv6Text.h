#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// IPv6 addresses as the layer-3 dialogs take them: the operator's form
// (2001:db8::1, either case, "::" compression) or 32 hex digits without
// separators; both become the 16 octets the tables are keyed by.
std::optional<QByteArray> Ipv6Octets(const QString& typed);

// A route's next hop: a link-local (fe80::/10) or global unicast (2000::/3)
// address; never multicast, unspecified or loopback.
bool IsIpv6NextHop(const QByteArray& octets);
