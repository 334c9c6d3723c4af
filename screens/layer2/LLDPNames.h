#pragma once
#include "snmp/BitNames.h"

class NxOptionList;
class NxSNMPRequest2Edits;

// What the LLDP screens share: the names of the bits of each bit map they
// show, and the enumerations of the LLDP MIB that no other screen uses.
// Name i is bit 0x80 >> (i % 8) of octet i / 8 (BitNames.h).

// The optional basic TLVs a port sends (lldpPortConfigTLVsTxEnable).
inline constexpr const char* kLldpTlvNames[] = {"Port Description", "System Name", "System Description",
                                                "System Capabilities"};
// The 802.3 TLVs a port sends (lldpXdot3PortConfigTLVsTxEnable).
inline constexpr const char* kLldpDot3TlvNames[] = {"macPhyConfigStatus", "powerViaMDI", "linkAggregation",
                                                    "maxFrameSize"};
// Link aggregation status.
inline constexpr const char* kLldpLinkAggNames[] = {"aggCapable", "aggEnabled"};
// A neighbour's system capabilities, in the MIB's words.
inline constexpr const char* kLldpRemoteCapNames[] = {
    "other",     "repeater",          "bridge",     "wlanAccessPoint", "router",
    "telephone", "docsisCableDevice", "stationOnly"};
// The switch's own system capabilities, as its screen words them.
inline constexpr const char* kLldpLocalCapNames[] = {
    "Other",     "Repeater",          "Bridge",     "WLANAccessPoint", "Router",
    "Telephone", "docsisCableDevice", "StationOnly"};

// LldpChassisIdSubtype: chassisComponent(1) ... local(7).
extern const NxOptionList LldpChassisIdSubtypeOptions;
// lldpPortConfigAdminStatus: txOnly(1), rxOnly(2), txAndRx(3), disabled(4).
extern const NxOptionList LldpAdminStatusOptions;
namespace LldpAdminStatus {
enum : int32_t { TxOnly = 1, RxOnly = 2, TxAndRx = 3, Disabled = 4 };
}

// True for a value read as hex text, an empty octet string included (a
// value of another type, from a confused agent, is shown as it is).
bool IsBitMapHex(const QString& text);

// The list of `binding` shows item `item` as its names text (a blank, then
// the names of the set bits joined by commas) instead of hex, and reads the
// names back as hex. A value never read shows as "(NOTDONE)", so a missing
// value never looks like "no bit set".
void ShowBitNamesInList(NxSNMPRequest2Edits& binding, int item, BitNameList names);
