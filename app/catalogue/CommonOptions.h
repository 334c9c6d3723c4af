#pragma once

class NxOptionList;

// Enumerations shared by many generic screens.
// RowStatus (SNMPv2-TC): active(1) ... destroy(6), in this order.
extern const NxOptionList RowStatusOptions;
// TruthValue (SNMPv2-TC): true(1), false(2).
extern const NxOptionList TruthValueOptions;
// The switch's on/off states: enabled(1), disabled(2).
extern const NxOptionList EnabledDisabledOptions;
// The older groups' on/off states: other(1), disabled(2), enabled(3).
extern const NxOptionList OtherDisabledEnabledOptions;
// InetAddressType (INET-ADDRESS-MIB): unknown(0), ipv4(1), ipv6(2), ipv4z(3),
// ipv6z(4), dns(16).
extern const NxOptionList InetAddressTypeOptions;
// LldpPortIdSubtype (LLDP-MIB), also the CFM chassis and port subtypes:
// interfaceAlias(1) ... local(7).
extern const NxOptionList PortIdSubtypeOptions;
// One-shot actions: other(1) or none(1) reads back, start(2) runs them.
extern const NxOptionList OtherStartOptions;
extern const NxOptionList NoneStartOptions;
