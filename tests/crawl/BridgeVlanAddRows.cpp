#include "tests/crawl/CrawlData.h"

namespace {

// Rows the simulator's data does not hold yet. Spanning-tree instances 0 and
// 1 exist; instance 5 takes VLAN 200 (bit 0x01 of the first octet of the
// slice 193-256) with the default priority.
constexpr CrawlValue kMstpInstance[] = {{0, "5"}, {4, "0100000000000000"}, {11, "32768"}};

// Port 3 has no protocol group yet; groups 1 and 2 exist on ports 1 and 2.
constexpr CrawlValue kProtocolVlanPort[] = {{0, "3"}, {1, "1"}, {2, "100"}};

// QinQ: rules and translations exist for ports 1 and 2, profiles 1 and 2.
constexpr CrawlValue kQinQRule[] = {{0, "3"}, {1, "1"}};
constexpr CrawlValue kQinQVlanTranslate[] = {{0, "3"}, {1, "30"}, {2, "100"}, {3, "add"}, {4, "0"}};
constexpr CrawlValue kQinQProfile[] = {{0, "3"}};

// Subnets 192.168.10.0/24 and 10.90.0.0/16 and the prefix 2001:db8:10::/64
// exist.
constexpr CrawlValue kSubnetVlan[] = {{0, "192.168.20.0"}, {1, "255.255.255.0"}, {2, "1"}, {3, "0"}};
constexpr CrawlValue kSubnetVlanIpv6[] = {
    {0, "20010DB8002000000000000000000000"}, {1, "64"}, {2, "1"}, {3, "0"}};

// A multicast packet counter on VLAN 100, port 3 (a port with link).
constexpr CrawlValue kVlanCounter[] = {{0, "100"}, {1, "3"}, {2, "multicast"}, {3, "packet"}};

// Source addresses 00-50-C2-A0-10-01 and -02 are bound already.
constexpr CrawlValue kMacBasedVlan[] = {{0, "00AABB000001"}, {1, "voice"}};
constexpr CrawlValue kMacBasedVlanOption[] = {{0, "00AABB000002"}, {1, "100"}, {2, "static"}};

constexpr CrawlAddRow kRows[] = {
    {"Bridge", "Spanning Tree > Instance Information", kMstpInstance},
    {"VLAN", "Protocol VLAN > Protocol VLAN Port", kProtocolVlanPort},
    {"VLAN", "QinQ > QinQ Rule Table", kQinQRule},
    {"VLAN", "QinQ > QinQ VLAN Translate Table", kQinQVlanTranslate},
    {"VLAN", "QinQ > QinQ Profile Table", kQinQProfile},
    {"VLAN", "Subnet VLAN Management > Subnet VLAN Table", kSubnetVlan},
    {"VLAN", "Subnet VLAN Management > Subnet VLAN IPv6 Table", kSubnetVlanIpv6},
    {"VLAN", "VLAN Counter > VLAN Counter Table", kVlanCounter},
    {"VLAN", "MAC-based VLAN ", kMacBasedVlan},
    {"VLAN", "MAC-based VLAN Control Option Table", kMacBasedVlanOption},
};

} // namespace

const std::span<const CrawlAddRow> BridgeVlanAddRows(kRows);
