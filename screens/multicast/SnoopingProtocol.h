#pragma once
#include <QString>
#include <cstdint>

class QWidget;
class TScreenBase;

// The multicast screens come in twins, one for IPv4 (IGMP) and one for IPv6
// (MLD); each twin picks its tables and texts by this.
enum class SnoopingProtocol : uint8_t { Igmp, Mld };

// The group address as the operator types it: IGMP dotted decimal in
// 224-239.x.x.x, MLD the 16 octets as 32 hex digits in ff00::/8. On a
// failure `reason` says why (a bad address, or no multicast group).
bool CheckGroupAddress(SnoopingProtocol protocol, const QString& text, QString* reason);

// "IP Address in not valid." or its IPv6 twin: the screen's word after the
// check's own.
QString GroupAddressRefusal(SnoopingProtocol protocol);

// Widens an address edit so that a whole address shows: 32 hex digits for
// MLD, a dotted quad for IGMP.
void FitAddressEdit(QWidget* edit, SnoopingProtocol protocol);
