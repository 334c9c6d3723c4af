#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Address rules of the management-access and test screens (trusted hosts,
// ping targets, log servers), on the kit's checks.

// Why a trusted host or ping target cannot be written, or "" when it can:
// a unicast host, not 0.0.0.0 and not loopback.
QString HostAddressProblem(const QString& text);

// This station's address towards the switch at `address`:`port` (what the
// switch sees as the manager's source); "" when there is no route. Sends
// nothing.
QString StationAddressTowards(const QString& address, quint16 port);

// Whether `station` lies in one of `hosts` (address, subnet mask; an empty
// mask is a single host).
bool AddressCovered(const QString& station, const std::vector<std::pair<QString, QString>>& hosts);
