/*
 * Holds the fixed catalogue of viewer entries. Each entry pairs a /T command-line argument and a
 * title with one or more sections, and each section is either a group of scalars or a table. Each
 * column gives a name, an OID text, a syntax and optional enumeration text. TableReader walks a
 * section's column OIDs, ViewerModel labels and formats cells by column name, syntax and enum, and
 * the command-line parser finds an entry by its argument. Lookups scan the arrays in order;
 * EnumName parses the enum text anew on every call.
 */
#include "viewer/ViewerTables.h"

#include <QList>
#include <QStringView>

namespace {

// Syntaxes of the standard MIBs' textual conventions.
constexpr int32_t Int = SynInteger;
// Text marks display strings, which ViewerModel sorts by shown text with case ignored.
constexpr int32_t Text = SynDisplayString;
// Hex is for octet strings that are not text, such as dot1dStaticAllowedToGoTo below.
constexpr int32_t Hex = SynOctetString;
constexpr int32_t Mac = SynMacAddress;
constexpr int32_t Ip = SynIpAddress;
constexpr int32_t Objid = SynObjectId;
constexpr int32_t Ticks = SynTimeTicks;
// In SNMP, Counter32 and Counter64 values only increase and wrap at their size; G32, a gauge, may
// also go down.
constexpr int32_t C32 = SynCounter;
constexpr int32_t C64 = SynCounter64;
constexpr int32_t G32 = SynGauge;

// Enum texts are value:name pairs separated by "|", read by EnumName; texts used by several
// columns are defined once. kTruth is the SNMPv2 TruthValue convention.
constexpr const char* kTruth = "1:true|2:false";
// Each status column in the RMON tables below uses this one text.
constexpr const char* kEntryStatus = "1:valid|2:createRequest|3:underCreation|4:invalid";

// ---- MIB-II (RFC 1213), IF-MIB (RFC 2863) ----
constexpr ViewerColumn kSystem[] = {
    {"sysDescr", "1.3.6.1.2.1.1.1", Text},     {"sysObjectID", "1.3.6.1.2.1.1.2", Objid},
    {"sysUpTime", "1.3.6.1.2.1.1.3", Ticks},   {"sysContact", "1.3.6.1.2.1.1.4", Text},
    {"sysName", "1.3.6.1.2.1.1.5", Text},      {"sysLocation", "1.3.6.1.2.1.1.6", Text},
    {"sysServices", "1.3.6.1.2.1.1.7", Int},
};

// Scalars from two MIBs gathered in one group: ifNumber and two IF-MIB last-change times, each
// read as base.0 in a single get.
constexpr ViewerColumn kIfGeneral[] = {
    {"ifNumber", "1.3.6.1.2.1.2.1", Int},
    {"ifTableLastChange", "1.3.6.1.2.1.31.1.5", Ticks},
    {"ifStackLastChange", "1.3.6.1.2.1.31.1.6", Ticks},
};

// The descriptive and configuration columns of ifXTable, shown beside the general group in the
// same entry; its counters are in kIfXCounters.
constexpr ViewerColumn kIfXGeneral[] = {
    {"ifName", "1.3.6.1.2.1.31.1.1.1.1", Text},
    {"ifLinkUpDownTrapEnable", "1.3.6.1.2.1.31.1.1.1.14", Int, "1:enabled|2:disabled"},
    {"ifHighSpeed", "1.3.6.1.2.1.31.1.1.1.15", G32},
    {"ifPromiscuousMode", "1.3.6.1.2.1.31.1.1.1.16", Int, kTruth},
    {"ifConnectorPresent", "1.3.6.1.2.1.31.1.1.1.17", Int, kTruth},
    {"ifAlias", "1.3.6.1.2.1.31.1.1.1.18", Text},
    {"ifCounterDiscontinuityTime", "1.3.6.1.2.1.31.1.1.1.19", Ticks},
};

// The full ifTable, 22 columns, so a get-bulk asks 60/22 = 2 repetitions. The ifType text names
// only some interface types; for any other number EnumName returns an empty string.
constexpr ViewerColumn kIfTable[] = {
    {"ifIndex", "1.3.6.1.2.1.2.2.1.1", Int},
    {"ifDescr", "1.3.6.1.2.1.2.2.1.2", Text},
    {"ifType", "1.3.6.1.2.1.2.2.1.3", Int, "1:other|6:ethernetCsmacd|24:softwareLoopback|53:propVirtual|"
                                           "117:gigabitEthernet|135:l2vlan|136:l3ipvlan|161:ieee8023adLag"},
    {"ifMtu", "1.3.6.1.2.1.2.2.1.4", Int},
    {"ifSpeed", "1.3.6.1.2.1.2.2.1.5", G32},
    {"ifPhysAddress", "1.3.6.1.2.1.2.2.1.6", Mac},
    {"ifAdminStatus", "1.3.6.1.2.1.2.2.1.7", Int, "1:up|2:down|3:testing"},
    {"ifOperStatus", "1.3.6.1.2.1.2.2.1.8", Int,
     "1:up|2:down|3:testing|4:unknown|5:dormant|6:notPresent|7:lowerLayerDown"},
    {"ifLastChange", "1.3.6.1.2.1.2.2.1.9", Ticks},
    {"ifInOctets", "1.3.6.1.2.1.2.2.1.10", C32},
    {"ifInUcastPkts", "1.3.6.1.2.1.2.2.1.11", C32},
    {"ifInNUcastPkts", "1.3.6.1.2.1.2.2.1.12", C32},
    {"ifInDiscards", "1.3.6.1.2.1.2.2.1.13", C32},
    {"ifInErrors", "1.3.6.1.2.1.2.2.1.14", C32},
    {"ifInUnknownProtos", "1.3.6.1.2.1.2.2.1.15", C32},
    {"ifOutOctets", "1.3.6.1.2.1.2.2.1.16", C32},
    {"ifOutUcastPkts", "1.3.6.1.2.1.2.2.1.17", C32},
    {"ifOutNUcastPkts", "1.3.6.1.2.1.2.2.1.18", C32},
    {"ifOutDiscards", "1.3.6.1.2.1.2.2.1.19", C32},
    {"ifOutErrors", "1.3.6.1.2.1.2.2.1.20", C32},
    {"ifOutQLen", "1.3.6.1.2.1.2.2.1.21", G32},
    {"ifSpecific", "1.3.6.1.2.1.2.2.1.22", Objid},
};

// A narrower view of ifTable: ifDescr to identify each row, then 11 counters. With 12 columns a
// get-bulk asks 60/12 = 5 repetitions.
constexpr ViewerColumn kIfCounters[] = {
    {"ifDescr", "1.3.6.1.2.1.2.2.1.2", Text},
    {"ifInOctets", "1.3.6.1.2.1.2.2.1.10", C32},
    {"ifInUcastPkts", "1.3.6.1.2.1.2.2.1.11", C32},
    {"ifInNUcastPkts", "1.3.6.1.2.1.2.2.1.12", C32},
    {"ifInDiscards", "1.3.6.1.2.1.2.2.1.13", C32},
    {"ifInErrors", "1.3.6.1.2.1.2.2.1.14", C32},
    {"ifInUnknownProtos", "1.3.6.1.2.1.2.2.1.15", C32},
    {"ifOutOctets", "1.3.6.1.2.1.2.2.1.16", C32},
    {"ifOutUcastPkts", "1.3.6.1.2.1.2.2.1.17", C32},
    {"ifOutNUcastPkts", "1.3.6.1.2.1.2.2.1.18", C32},
    {"ifOutDiscards", "1.3.6.1.2.1.2.2.1.19", C32},
    {"ifOutErrors", "1.3.6.1.2.1.2.2.1.20", C32},
};

// The ifXTable counters, 32-bit multicast and broadcast counts plus the 64-bit HC counters; 13
// columns give 60/13 = 4 repetitions per get-bulk.
constexpr ViewerColumn kIfXCounters[] = {
    {"ifName", "1.3.6.1.2.1.31.1.1.1.1", Text},
    {"ifInMulticastPkts", "1.3.6.1.2.1.31.1.1.1.2", C32},
    {"ifInBroadcastPkts", "1.3.6.1.2.1.31.1.1.1.3", C32},
    {"ifOutMulticastPkts", "1.3.6.1.2.1.31.1.1.1.4", C32},
    {"ifOutBroadcastPkts", "1.3.6.1.2.1.31.1.1.1.5", C32},
    {"ifHCInOctets", "1.3.6.1.2.1.31.1.1.1.6", C64},
    {"ifHCInUcastPkts", "1.3.6.1.2.1.31.1.1.1.7", C64},
    {"ifHCInMulticastPkts", "1.3.6.1.2.1.31.1.1.1.8", C64},
    {"ifHCInBroadcastPkts", "1.3.6.1.2.1.31.1.1.1.9", C64},
    {"ifHCOutOctets", "1.3.6.1.2.1.31.1.1.1.10", C64},
    {"ifHCOutUcastPkts", "1.3.6.1.2.1.31.1.1.1.11", C64},
    {"ifHCOutMulticastPkts", "1.3.6.1.2.1.31.1.1.1.12", C64},
    {"ifHCOutBroadcastPkts", "1.3.6.1.2.1.31.1.1.1.13", C64},
};

// The ip group's scalars. Its tables at ip.20 to ip.22 appear as their own sections below, so
// ipRoutingDiscards follows ipFragCreates in this list.
constexpr ViewerColumn kIp[] = {
    {"ipForwarding", "1.3.6.1.2.1.4.1", Int, "1:forwarding|2:notForwarding"},
    {"ipDefaultTTL", "1.3.6.1.2.1.4.2", Int},
    {"ipInReceives", "1.3.6.1.2.1.4.3", C32},
    {"ipInHdrErrors", "1.3.6.1.2.1.4.4", C32},
    {"ipInAddrErrors", "1.3.6.1.2.1.4.5", C32},
    {"ipForwDatagrams", "1.3.6.1.2.1.4.6", C32},
    {"ipInUnknownProtos", "1.3.6.1.2.1.4.7", C32},
    {"ipInDiscards", "1.3.6.1.2.1.4.8", C32},
    {"ipInDelivers", "1.3.6.1.2.1.4.9", C32},
    {"ipOutRequests", "1.3.6.1.2.1.4.10", C32},
    {"ipOutDiscards", "1.3.6.1.2.1.4.11", C32},
    {"ipOutNoRoutes", "1.3.6.1.2.1.4.12", C32},
    {"ipReasmTimeout", "1.3.6.1.2.1.4.13", Int},
    {"ipReasmReqds", "1.3.6.1.2.1.4.14", C32},
    {"ipReasmOKs", "1.3.6.1.2.1.4.15", C32},
    {"ipReasmFails", "1.3.6.1.2.1.4.16", C32},
    {"ipFragOKs", "1.3.6.1.2.1.4.17", C32},
    {"ipFragFails", "1.3.6.1.2.1.4.18", C32},
    {"ipFragCreates", "1.3.6.1.2.1.4.19", C32},
    {"ipRoutingDiscards", "1.3.6.1.2.1.4.23", C32},
};

// ipRouteTable is indexed by ipRouteDest, so each row's instance is the four numbers of the
// destination address.
constexpr ViewerColumn kIpRoute[] = {
    {"ipRouteDest", "1.3.6.1.2.1.4.21.1.1", Ip},
    {"ipRouteIfIndex", "1.3.6.1.2.1.4.21.1.2", Int},
    {"ipRouteMetric1", "1.3.6.1.2.1.4.21.1.3", Int},
    {"ipRouteMetric2", "1.3.6.1.2.1.4.21.1.4", Int},
    {"ipRouteMetric3", "1.3.6.1.2.1.4.21.1.5", Int},
    {"ipRouteMetric4", "1.3.6.1.2.1.4.21.1.6", Int},
    {"ipRouteNextHop", "1.3.6.1.2.1.4.21.1.7", Ip},
    {"ipRouteType", "1.3.6.1.2.1.4.21.1.8", Int, "1:other|2:invalid|3:direct|4:indirect"},
    {"ipRouteProto", "1.3.6.1.2.1.4.21.1.9", Int,
     "1:other|2:local|3:netmgmt|4:icmp|5:egp|6:ggp|7:hello|8:rip|9:is-is|10:es-is|11:ciscoIgrp|"
     "12:bbnSpfIgp|13:ospf|14:bgp"},
    {"ipRouteAge", "1.3.6.1.2.1.4.21.1.10", Int},
    {"ipRouteMask", "1.3.6.1.2.1.4.21.1.11", Ip},
    {"ipRouteMetric5", "1.3.6.1.2.1.4.21.1.12", Int},
    {"ipRouteInfo", "1.3.6.1.2.1.4.21.1.13", Objid},
};

// Indexed by ipAdEntAddr; ipAdEntBcastAddr is an INTEGER in the MIB, hence Int rather than Ip.
constexpr ViewerColumn kIpAddr[] = {
    {"ipAdEntAddr", "1.3.6.1.2.1.4.20.1.1", Ip},
    {"ipAdEntIfIndex", "1.3.6.1.2.1.4.20.1.2", Int},
    {"ipAdEntNetMask", "1.3.6.1.2.1.4.20.1.3", Ip},
    {"ipAdEntBcastAddr", "1.3.6.1.2.1.4.20.1.4", Int},
    {"ipAdEntReasmMaxSize", "1.3.6.1.2.1.4.20.1.5", Int},
};

// All 26 icmp scalars, sent as one get with 26 varbinds.
constexpr ViewerColumn kIcmp[] = {
    {"icmpInMsgs", "1.3.6.1.2.1.5.1", C32},          {"icmpInErrors", "1.3.6.1.2.1.5.2", C32},
    {"icmpInDestUnreachs", "1.3.6.1.2.1.5.3", C32},  {"icmpInTimeExcds", "1.3.6.1.2.1.5.4", C32},
    {"icmpInParmProbs", "1.3.6.1.2.1.5.5", C32},     {"icmpInSrcQuenchs", "1.3.6.1.2.1.5.6", C32},
    {"icmpInRedirects", "1.3.6.1.2.1.5.7", C32},     {"icmpInEchos", "1.3.6.1.2.1.5.8", C32},
    {"icmpInEchoReps", "1.3.6.1.2.1.5.9", C32},      {"icmpInTimestamps", "1.3.6.1.2.1.5.10", C32},
    {"icmpInTimestampReps", "1.3.6.1.2.1.5.11", C32}, {"icmpInAddrMasks", "1.3.6.1.2.1.5.12", C32},
    {"icmpInAddrMaskReps", "1.3.6.1.2.1.5.13", C32}, {"icmpOutMsgs", "1.3.6.1.2.1.5.14", C32},
    {"icmpOutErrors", "1.3.6.1.2.1.5.15", C32},      {"icmpOutDestUnreachs", "1.3.6.1.2.1.5.16", C32},
    {"icmpOutTimeExcds", "1.3.6.1.2.1.5.17", C32},   {"icmpOutParmProbs", "1.3.6.1.2.1.5.18", C32},
    {"icmpOutSrcQuenchs", "1.3.6.1.2.1.5.19", C32},  {"icmpOutRedirects", "1.3.6.1.2.1.5.20", C32},
    {"icmpOutEchos", "1.3.6.1.2.1.5.21", C32},       {"icmpOutEchoReps", "1.3.6.1.2.1.5.22", C32},
    {"icmpOutTimestamps", "1.3.6.1.2.1.5.23", C32},  {"icmpOutTimestampReps", "1.3.6.1.2.1.5.24", C32},
    {"icmpOutAddrMasks", "1.3.6.1.2.1.5.25", C32},   {"icmpOutAddrMaskReps", "1.3.6.1.2.1.5.26", C32},
};

// Only the scalar counters of the udp group.
constexpr ViewerColumn kUdp[] = {
    {"udpInDatagrams", "1.3.6.1.2.1.7.1", C32},
    {"udpNoPorts", "1.3.6.1.2.1.7.2", C32},
    {"udpInErrors", "1.3.6.1.2.1.7.3", C32},
    {"udpOutDatagrams", "1.3.6.1.2.1.7.4", C32},
};

// The snmp group's counters; snmp.7 and snmp.23 are not listed, so the OIDs are not contiguous.
constexpr ViewerColumn kSnmp[] = {
    {"snmpInPkts", "1.3.6.1.2.1.11.1", C32},
    {"snmpOutPkts", "1.3.6.1.2.1.11.2", C32},
    {"snmpInBadVersions", "1.3.6.1.2.1.11.3", C32},
    {"snmpInBadCommunityNames", "1.3.6.1.2.1.11.4", C32},
    {"snmpInBadCommunityUses", "1.3.6.1.2.1.11.5", C32},
    {"snmpInASNParseErrs", "1.3.6.1.2.1.11.6", C32},
    {"snmpInTooBigs", "1.3.6.1.2.1.11.8", C32},
    {"snmpInNoSuchNames", "1.3.6.1.2.1.11.9", C32},
    {"snmpInBadValues", "1.3.6.1.2.1.11.10", C32},
    {"snmpInReadOnlys", "1.3.6.1.2.1.11.11", C32},
    {"snmpInGenErrs", "1.3.6.1.2.1.11.12", C32},
    {"snmpInTotalReqVars", "1.3.6.1.2.1.11.13", C32},
    {"snmpInTotalSetVars", "1.3.6.1.2.1.11.14", C32},
    {"snmpInGetRequests", "1.3.6.1.2.1.11.15", C32},
    {"snmpInGetNexts", "1.3.6.1.2.1.11.16", C32},
    {"snmpInSetRequests", "1.3.6.1.2.1.11.17", C32},
    {"snmpInGetResponses", "1.3.6.1.2.1.11.18", C32},
    {"snmpInTraps", "1.3.6.1.2.1.11.19", C32},
    {"snmpOutTooBigs", "1.3.6.1.2.1.11.20", C32},
    {"snmpOutNoSuchNames", "1.3.6.1.2.1.11.21", C32},
    {"snmpOutBadValues", "1.3.6.1.2.1.11.22", C32},
    {"snmpOutGenErrs", "1.3.6.1.2.1.11.24", C32},
    {"snmpOutGetRequests", "1.3.6.1.2.1.11.25", C32},
    {"snmpOutGetNexts", "1.3.6.1.2.1.11.26", C32},
    {"snmpOutSetRequests", "1.3.6.1.2.1.11.27", C32},
    {"snmpOutGetResponses", "1.3.6.1.2.1.11.28", C32},
    {"snmpOutTraps", "1.3.6.1.2.1.11.29", C32},
    {"snmpEnableAuthenTraps", "1.3.6.1.2.1.11.30", Int, "1:enabled|2:disabled"},
    {"snmpSilentDrops", "1.3.6.1.2.1.11.31", C32},
    {"snmpProxyDrops", "1.3.6.1.2.1.11.32", C32},
};

// ipNetToMediaTable, indexed by interface index and IP address.
constexpr ViewerColumn kArp[] = {
    {"ipNetToMediaIfIndex", "1.3.6.1.2.1.4.22.1.1", Int},
    {"ipNetToMediaPhysAddress", "1.3.6.1.2.1.4.22.1.2", Mac},
    {"ipNetToMediaNetAddress", "1.3.6.1.2.1.4.22.1.3", Ip},
    {"ipNetToMediaType", "1.3.6.1.2.1.4.22.1.4", Int, "1:other|2:invalid|3:dynamic|4:static"},
};

// ---- EtherLike-MIB (RFC 3635) ----
constexpr ViewerColumn kDot3Stats[] = {
    {"dot3StatsIndex", "1.3.6.1.2.1.10.7.2.1.1", Int},
    {"dot3StatsAlignmentErrors", "1.3.6.1.2.1.10.7.2.1.2", C32},
    {"dot3StatsFCSErrors", "1.3.6.1.2.1.10.7.2.1.3", C32},
    {"dot3StatsSingleCollisionFrames", "1.3.6.1.2.1.10.7.2.1.4", C32},
    {"dot3StatsMultipleCollisionFrames", "1.3.6.1.2.1.10.7.2.1.5", C32},
    {"dot3StatsSQETestErrors", "1.3.6.1.2.1.10.7.2.1.6", C32},
    {"dot3StatsDeferredTransmissions", "1.3.6.1.2.1.10.7.2.1.7", C32},
    {"dot3StatsLateCollisions", "1.3.6.1.2.1.10.7.2.1.8", C32},
    {"dot3StatsExcessiveCollisions", "1.3.6.1.2.1.10.7.2.1.9", C32},
    {"dot3StatsInternalMacTransmitErrors", "1.3.6.1.2.1.10.7.2.1.10", C32},
    {"dot3StatsCarrierSenseErrors", "1.3.6.1.2.1.10.7.2.1.11", C32},
    {"dot3StatsFrameTooLongs", "1.3.6.1.2.1.10.7.2.1.13", C32},
    {"dot3StatsInternalMacReceiveErrors", "1.3.6.1.2.1.10.7.2.1.16", C32},
    {"dot3StatsEtherChipSet", "1.3.6.1.2.1.10.7.2.1.17", Objid},
    {"dot3StatsSymbolErrors", "1.3.6.1.2.1.10.7.2.1.18", C32},
    {"dot3StatsDuplexStatus", "1.3.6.1.2.1.10.7.2.1.19", Int, "1:unknown|2:halfDuplex|3:fullDuplex"},
    {"dot3StatsRateControlAbility", "1.3.6.1.2.1.10.7.2.1.20", Int, kTruth},
    {"dot3StatsRateControlStatus", "1.3.6.1.2.1.10.7.2.1.21", Int, "1:rateControlOff|2:rateControlOn|3:unknown"},
};

// ---- RMON (RFC 2819) ----
constexpr ViewerColumn kEtherStats[] = {
    {"etherStatsIndex", "1.3.6.1.2.1.16.1.1.1.1", Int},
    {"etherStatsDataSource", "1.3.6.1.2.1.16.1.1.1.2", Objid},
    {"etherStatsDropEvents", "1.3.6.1.2.1.16.1.1.1.3", C32},
    {"etherStatsOctets", "1.3.6.1.2.1.16.1.1.1.4", C32},
    {"etherStatsPkts", "1.3.6.1.2.1.16.1.1.1.5", C32},
    {"etherStatsBroadcastPkts", "1.3.6.1.2.1.16.1.1.1.6", C32},
    {"etherStatsMulticastPkts", "1.3.6.1.2.1.16.1.1.1.7", C32},
    {"etherStatsCRCAlignErrors", "1.3.6.1.2.1.16.1.1.1.8", C32},
    {"etherStatsUndersizePkts", "1.3.6.1.2.1.16.1.1.1.9", C32},
    {"etherStatsOversizePkts", "1.3.6.1.2.1.16.1.1.1.10", C32},
    {"etherStatsFragments", "1.3.6.1.2.1.16.1.1.1.11", C32},
    {"etherStatsJabbers", "1.3.6.1.2.1.16.1.1.1.12", C32},
    {"etherStatsCollisions", "1.3.6.1.2.1.16.1.1.1.13", C32},
    {"etherStatsPkts64Octets", "1.3.6.1.2.1.16.1.1.1.14", C32},
    {"etherStatsPkts65to127Octets", "1.3.6.1.2.1.16.1.1.1.15", C32},
    {"etherStatsPkts128to255Octets", "1.3.6.1.2.1.16.1.1.1.16", C32},
    {"etherStatsPkts256to511Octets", "1.3.6.1.2.1.16.1.1.1.17", C32},
    {"etherStatsPkts512to1023Octets", "1.3.6.1.2.1.16.1.1.1.18", C32},
    {"etherStatsPkts1024to1518Octets", "1.3.6.1.2.1.16.1.1.1.19", C32},
    {"etherStatsOwner", "1.3.6.1.2.1.16.1.1.1.20", Text},
    {"etherStatsStatus", "1.3.6.1.2.1.16.1.1.1.21", Int, kEntryStatus},
};

// The RMON history control table; the samples it controls are in kEtherHistory, the second section
// of the same entry.
constexpr ViewerColumn kHistoryControl[] = {
    {"historyControlIndex", "1.3.6.1.2.1.16.2.1.1.1", Int},
    {"historyControlDataSource", "1.3.6.1.2.1.16.2.1.1.2", Objid},
    {"historyControlBucketsRequested", "1.3.6.1.2.1.16.2.1.1.3", Int},
    {"historyControlBucketsGranted", "1.3.6.1.2.1.16.2.1.1.4", Int},
    {"historyControlInterval", "1.3.6.1.2.1.16.2.1.1.5", Int},
    {"historyControlOwner", "1.3.6.1.2.1.16.2.1.1.6", Text},
    {"historyControlStatus", "1.3.6.1.2.1.16.2.1.1.7", Int, kEntryStatus},
};

// Indexed by control index, then sample index, so one walk returns the samples of every control,
// ordered by control first.
constexpr ViewerColumn kEtherHistory[] = {
    {"etherHistoryIndex", "1.3.6.1.2.1.16.2.2.1.1", Int},
    {"etherHistorySampleIndex", "1.3.6.1.2.1.16.2.2.1.2", Int},
    {"etherHistoryIntervalStart", "1.3.6.1.2.1.16.2.2.1.3", Ticks},
    {"etherHistoryDropEvents", "1.3.6.1.2.1.16.2.2.1.4", C32},
    {"etherHistoryOctets", "1.3.6.1.2.1.16.2.2.1.5", C32},
    {"etherHistoryPkts", "1.3.6.1.2.1.16.2.2.1.6", C32},
    {"etherHistoryBroadcastPkts", "1.3.6.1.2.1.16.2.2.1.7", C32},
    {"etherHistoryMulticastPkts", "1.3.6.1.2.1.16.2.2.1.8", C32},
    {"etherHistoryCRCAlignErrors", "1.3.6.1.2.1.16.2.2.1.9", C32},
    {"etherHistoryUndersizePkts", "1.3.6.1.2.1.16.2.2.1.10", C32},
    {"etherHistoryOversizePkts", "1.3.6.1.2.1.16.2.2.1.11", C32},
    {"etherHistoryFragments", "1.3.6.1.2.1.16.2.2.1.12", C32},
    {"etherHistoryJabbers", "1.3.6.1.2.1.16.2.2.1.13", C32},
    {"etherHistoryCollisions", "1.3.6.1.2.1.16.2.2.1.14", C32},
    {"etherHistoryUtilization", "1.3.6.1.2.1.16.2.2.1.15", Int},
};

// alarmVariable holds an OID, which is why its syntax is Objid; the thresholds and alarmValue are
// plain integers.
constexpr ViewerColumn kAlarm[] = {
    {"alarmIndex", "1.3.6.1.2.1.16.3.1.1.1", Int},
    {"alarmInterval", "1.3.6.1.2.1.16.3.1.1.2", Int},
    {"alarmVariable", "1.3.6.1.2.1.16.3.1.1.3", Objid},
    {"alarmSampleType", "1.3.6.1.2.1.16.3.1.1.4", Int, "1:absoluteValue|2:deltaValue"},
    {"alarmValue", "1.3.6.1.2.1.16.3.1.1.5", Int},
    {"alarmStartupAlarm", "1.3.6.1.2.1.16.3.1.1.6", Int, "1:risingAlarm|2:fallingAlarm|3:risingOrFallingAlarm"},
    {"alarmRisingThreshold", "1.3.6.1.2.1.16.3.1.1.7", Int},
    {"alarmFallingThreshold", "1.3.6.1.2.1.16.3.1.1.8", Int},
    {"alarmRisingEventIndex", "1.3.6.1.2.1.16.3.1.1.9", Int},
    {"alarmFallingEventIndex", "1.3.6.1.2.1.16.3.1.1.10", Int},
    {"alarmOwner", "1.3.6.1.2.1.16.3.1.1.11", Text},
    {"alarmStatus", "1.3.6.1.2.1.16.3.1.1.12", Int, kEntryStatus},
};

// eventType and eventStatus are the only enumerated columns here; the rest show as text, ticks or
// numbers.
constexpr ViewerColumn kEvent[] = {
    {"eventIndex", "1.3.6.1.2.1.16.9.1.1.1", Int},
    {"eventDescription", "1.3.6.1.2.1.16.9.1.1.2", Text},
    {"eventType", "1.3.6.1.2.1.16.9.1.1.3", Int, "1:none|2:log|3:snmptrap|4:logandtrap"},
    {"eventCommunity", "1.3.6.1.2.1.16.9.1.1.4", Text},
    {"eventLastTimeSent", "1.3.6.1.2.1.16.9.1.1.5", Ticks},
    {"eventOwner", "1.3.6.1.2.1.16.9.1.1.6", Text},
    {"eventStatus", "1.3.6.1.2.1.16.9.1.1.7", Int, kEntryStatus},
};

// ---- BRIDGE-MIB (RFC 4188) ----
constexpr ViewerColumn kBridgeBase[] = {
    {"dot1dBaseBridgeAddress", "1.3.6.1.2.1.17.1.1", Mac},
    {"dot1dBaseNumPorts", "1.3.6.1.2.1.17.1.2", Int},
    {"dot1dBaseType", "1.3.6.1.2.1.17.1.3", Int, "1:unknown|2:transparent-only|3:sourceroute-only|4:srt"},
};

// Maps each bridge port number to its ifIndex, plus two counters per port.
constexpr ViewerColumn kBasePort[] = {
    {"dot1dBasePort", "1.3.6.1.2.1.17.1.4.1.1", Int},
    {"dot1dBasePortIfIndex", "1.3.6.1.2.1.17.1.4.1.2", Int},
    {"dot1dBasePortCircuit", "1.3.6.1.2.1.17.1.4.1.3", Objid},
    {"dot1dBasePortDelayExceededDiscards", "1.3.6.1.2.1.17.1.4.1.4", C32},
    {"dot1dBasePortMtuExceededDiscards", "1.3.6.1.2.1.17.1.4.1.5", C32},
};

// Indexed by MAC address, so the Index column shows six numbers per row.
constexpr ViewerColumn kTpFdb[] = {
    {"dot1dTpFdbAddress", "1.3.6.1.2.1.17.4.3.1.1", Mac},
    {"dot1dTpFdbPort", "1.3.6.1.2.1.17.4.3.1.2", Int},
    {"dot1dTpFdbStatus", "1.3.6.1.2.1.17.4.3.1.3", Int, "1:other|2:invalid|3:learned|4:self|5:mgmt"},
};

// Per-port frame counters of a transparent bridge.
constexpr ViewerColumn kTpPort[] = {
    {"dot1dTpPort", "1.3.6.1.2.1.17.4.4.1.1", Int},
    {"dot1dTpPortMaxInfo", "1.3.6.1.2.1.17.4.4.1.2", Int},
    {"dot1dTpPortInFrames", "1.3.6.1.2.1.17.4.4.1.3", C32},
    {"dot1dTpPortOutFrames", "1.3.6.1.2.1.17.4.4.1.4", C32},
    {"dot1dTpPortInDiscards", "1.3.6.1.2.1.17.4.4.1.5", C32},
};

// dot1dStaticStatus lists more states than the other status texts; dot1dStaticAllowedToGoTo is
// shown as hex octets.
constexpr ViewerColumn kStatic[] = {
    {"dot1dStaticAddress", "1.3.6.1.2.1.17.5.1.1.1", Mac},
    {"dot1dStaticReceivePort", "1.3.6.1.2.1.17.5.1.1.2", Int},
    {"dot1dStaticAllowedToGoTo", "1.3.6.1.2.1.17.5.1.1.3", Hex},
    {"dot1dStaticStatus", "1.3.6.1.2.1.17.5.1.1.4", Int,
     "1:other|2:invalid|3:permanent|4:deleteOnReset|5:deleteOnTimeout"},
};

using K = SectionKind;
// A section gives a title, a kind and a column array. Group makes TableReader get base.0 for each
// column; Table makes it walk each column to its end.
constexpr ViewerSection sInfo[] = {{"system", K::Group, kSystem}};
// Mixes a group and a table in one entry; a TableReader takes one section, so each section needs
// its own reader.
constexpr ViewerSection sIfGeneral[] = {{"interfaces", K::Group, kIfGeneral}, {"ifXTable", K::Table, kIfXGeneral}};
constexpr ViewerSection sIfTable[] = {{"ifTable", K::Table, kIfTable}};
// Both tables are indexed by ifIndex, so their rows correspond by instance.
constexpr ViewerSection sIfCounters[] = {{"ifTable", K::Table, kIfCounters}, {"ifXTable", K::Table, kIfXCounters}};
// sIp, sIcmp, sUdp and sSnmp are single groups: all their objects go out in one get, and under v1
// an object the agent reports missing is dropped and the get repeated.
constexpr ViewerSection sIp[] = {{"ip", K::Group, kIp}};
constexpr ViewerSection sIpRoute[] = {{"ipRouteTable", K::Table, kIpRoute}};
constexpr ViewerSection sIpAddr[] = {{"ipAddrTable", K::Table, kIpAddr}};
constexpr ViewerSection sIcmp[] = {{"icmp", K::Group, kIcmp}};
constexpr ViewerSection sUdp[] = {{"udp", K::Group, kUdp}};
constexpr ViewerSection sSnmp[] = {{"snmp", K::Group, kSnmp}};
constexpr ViewerSection sArp[] = {{"ipNetToMediaTable", K::Table, kArp}};
constexpr ViewerSection sDot3[] = {{"dot3StatsTable", K::Table, kDot3Stats}};
constexpr ViewerSection sEtherStats[] = {{"etherStatsTable", K::Table, kEtherStats}};
// Control rows and their samples are shown as two tables of one entry.
constexpr ViewerSection sHistory[] = {{"historyControlTable", K::Table, kHistoryControl},
                                      {"etherHistoryTable", K::Table, kEtherHistory}};
constexpr ViewerSection sAlarmEvent[] = {{"alarmTable", K::Table, kAlarm}, {"eventTable", K::Table, kEvent}};
// The bridge's own scalars as a group, with its port table below them.
constexpr ViewerSection sBridgePort[] = {{"dot1dBase", K::Group, kBridgeBase},
                                         {"dot1dBasePortTable", K::Table, kBasePort}};
constexpr ViewerSection sFdb[] = {{"dot1dTpFdbTable", K::Table, kTpFdb}};
constexpr ViewerSection sTpPort[] = {{"dot1dTpPortTable", K::Table, kTpPort}};
constexpr ViewerSection sStatic[] = {{"dot1dStaticTable", K::Table, kStatic}};

// An argument must match the command line exactly: /T, a group, an underscore and a table, since
// FindViewerEntry compares whole strings. The groups used here are the five names in the parser's
// kGroups.
constexpr ViewerEntry kEntries[] = {
    {"/TMIB_Info", "System Information", sInfo},
    {"/TIFMib_LastChangeTable", "General Table", sIfGeneral},
    {"/TMIB_IFTable", "IF Table", sIfTable},
    {"/TMIB_IFCounters", "IF Counters", sIfCounters},
    {"/TMIB_IPCounters", "IP Counters", sIp},
    {"/TMIB_IPRouting", "IP Routing", sIpRoute},
    {"/TMIB_IPAddress", "IP Address", sIpAddr},
    {"/TMIB_ICMPCounters", "ICMP Counters", sIcmp},
    {"/TMIB_UDPCounters", "UDP Counters", sUdp},
    {"/TMIB_SNMPCounters", "SNMP Counters", sSnmp},
    {"/TMIB_ARP", "ARP", sArp},
    {"/TEthernetLike_dot3StatsTable", "dot3 Statistics Table", sDot3},
    {"/TRmon_Statistics", "Statistics", sEtherStats},
    {"/TRmon_History", "History", sHistory},
    {"/TRmon_AlarmEvent", "Alarm/Event", sAlarmEvent},
    {"/TBridge_Port", "Port Table", sBridgePort},
    {"/TBridge_Forwarding", "Transparent Bridge Forwarding Table", sFdb},
    {"/TBridge_TpPortInfo", "Transparent Bridge Port Counter", sTpPort},
    {"/TBridge_StaticFilter", "Static Table", sStatic},
};

} // namespace

// The whole catalogue in declaration order.
std::span<const ViewerEntry> ViewerEntries() {
    return kEntries;
}

// A case-sensitive whole-string match, nullptr when no entry has that argument. Example:
// "/TMIB_IFTable" finds the IF Table entry, "/Tmib_IFTable" finds none.
const ViewerEntry* FindViewerEntry(const QString& argument) {
    for (const ViewerEntry& e : kEntries)
        if (argument == QLatin1String(e.Argument))
            return &e;
    return nullptr;
}

// Returns the name for a value, or an empty string when the column has no enum text or no pair
// matches.
QString EnumName(const ViewerColumn& column, int64_t value) {
    if (!column.Enum)
        return QString();
    const QString all = QString::fromLatin1(column.Enum);
    // Example: for "1:up|2:down|3:testing" and value 2, the second pair has its colon at 1, its
    // number parses as 2, and "down" is returned.
    for (QStringView pair : QStringView(all).split(QLatin1Char('|'))) {
        const qsizetype colon = pair.indexOf(QLatin1Char(':'));
        bool ok = false;
        // colon > 0 skips a pair with nothing before the colon. ok is read only after toLongLong
        // has set it, so a number that fails to parse, returned as 0, never matches the value 0.
        if (colon > 0 && pair.left(colon).toLongLong(&ok) == value && ok)
            return pair.mid(colon + 1).toString();
    }
    return QString();
}
