#pragma once
#include <cstdint>

class NxOptionList;

// Enumerations shared by the generic screens' tables and the hand-written
// screens. Code that selects or writes one of them names the value below,
// never the option's position in a list. A screen that shows its own words
// or a subset keeps its own table over the same values, e.g.
//   constexpr OptionEntry kStatus[] = {{RowStatus::Active, "Active"}, ..., {}};

// RowStatus (SNMPv2-TC), shown in this order wherever it is offered.
namespace RowStatus {
enum : int32_t {
    Active = 1,
    NotInService = 2,
    NotReady = 3,
    CreateAndGo = 4,
    CreateAndWait = 5,
    Destroy = 6
};
}
// TruthValue (SNMPv2-TC).
namespace TruthValue {
enum : int32_t { True = 1, False = 2 };
}
// The switch's on/off states (EnabledDisabledOptions); the older groups add
// other(1) and count enabled as 3 (OtherDisabledEnabledOptions).
namespace OnOffState {
enum : int32_t { Enabled = 1, Disabled = 2 };
}
namespace OtherOnOffState {
enum : int32_t { Other = 1, Disabled = 2, Enabled = 3 };
}
// InetAddressType (INET-ADDRESS-MIB).
namespace InetAddressType {
enum : int32_t { Unknown = 0, Ipv4 = 1, Ipv6 = 2, Ipv4z = 3, Ipv6z = 4, Dns = 16 };
}
// LldpPortIdSubtype (LLDP-MIB), also the CFM chassis and port subtypes.
namespace PortIdSubtype {
enum : int32_t {
    InterfaceAlias = 1,
    PortComponent = 2,
    MacAddress = 3,
    NetworkAddress = 4,
    InterfaceName = 5,
    AgentCircuitId = 6,
    Local = 7
};
}
// The spanning-tree protocol version the switch runs.
namespace StpVersion {
enum : int32_t { Stp = 0, Rstp = 1, Mstp = 2 };
}
// One-shot actions: other(1) or none(1) reads back, start(2) runs them.
namespace OneShotAction {
enum : int32_t { Idle = 1, Start = 2 };
}

// RowStatus: active(1) ... destroy(6), in this order.
extern const NxOptionList RowStatusOptions;
// TruthValue: true(1), false(2).
extern const NxOptionList TruthValueOptions;
// enabled(1), disabled(2).
extern const NxOptionList EnabledDisabledOptions;
// other(1), disabled(2), enabled(3).
extern const NxOptionList OtherDisabledEnabledOptions;
// unknown(0), ipv4(1), ipv6(2), ipv4z(3), ipv6z(4), dns(16).
extern const NxOptionList InetAddressTypeOptions;
// interfaceAlias(1) ... local(7).
extern const NxOptionList PortIdSubtypeOptions;
// stp(0), rstp(1), mstp(2).
extern const NxOptionList StpVersionOptions;
// other(1) or none(1), start(2).
extern const NxOptionList OtherStartOptions;
extern const NxOptionList NoneStartOptions;
