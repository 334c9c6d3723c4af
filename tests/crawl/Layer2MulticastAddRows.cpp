/*
 * Add-dialog data for the multicast filter, IGMP snooping and MLD snooping tables below "Layer 2",
 * exported as Layer2MulticastAddRows. Each CrawlValue names an item index in the Add dialog and
 * the text it gets. A combo-box item must offer that exact text, or FillAddDialog fails. After
 * Add, RowWithKeys looks for the new row by comparing only the values of the first KeyCount items
 * with the list's texts.
 */
#include "tests/crawl/CrawlData.h"

namespace {

// Multicast filter profiles: profile 3 and the ranges below are not in the
// simulator's data; profiles 1 and 2 are.
constexpr CrawlValue kProfile[] = {{0, "3"}, {1, "crawl-profile"}};
// The range's start and end are typed in dotted form.
constexpr CrawlValue kProfileAddress[] = {{0, "2"}, {1, "239.3.0.1"}, {2, "239.3.0.50"}};
constexpr CrawlValue kPortGroup[] = {{0, "5"}, {1, "2"}};
constexpr CrawlValue kVlanGroup[] = {{0, "1"}, {1, "1"}};
constexpr CrawlValue kIpv6ProfileInfo[] = {{0, "2"}, {1, "crawl-v6"}};
// IPv6 bounds are typed as 32 hex digits with no separators. Key texts are matched after
// Normalised removes spaces, dashes and colons.
constexpr CrawlValue kIpv6ProfileControl[] = {
    {0, "1"}, {1, "FF0E0000000000000000000000020001"}, {2, "FF0E00000000000000000000000200FF"}};
constexpr CrawlValue kIpv6PortGroup[] = {{0, "6"}, {1, "1"}};
constexpr CrawlValue kIpv6VlanGroup[] = {{0, "100"}, {1, "1"}};
// One row per port: "add" binds profile 2 to port 5 (which has none yet).
constexpr CrawlValue kLimitedFilterPort[] = {{0, "5"}, {1, "permit"}, {2, "2"}};

// Multicast VLAN group profiles are named; addresses are hex octets.
constexpr CrawlValue kIgmpGroupProfile[] = {{0, "crawl"}, {1, "9"}};
// Here the bounds are typed as hex octets, unlike the dotted IPv4 texts of kProfileAddress.
constexpr CrawlValue kIgmpGroupProfileAddress[] = {
    {0, "news"}, {1, "ipv4"}, {2, "EF030001"}, {3, "EF0300FF"}};
constexpr CrawlValue kMldGroupProfile[] = {{0, "crawl6"}, {1, "9"}};
constexpr CrawlValue kMldGroupProfileAddress[] = {{0, "news6"},
                                                  {1, "ipv6"},
                                                  {2, "FF0E0000000000000000000000030001"},
                                                  {3, "FF0E00000000000000000000000300FF"}};

// Paths are kept exactly as the catalogue spells them, "Proflie" included, since a path that
// differs finds no data and the entry fails with "no add data".
constexpr CrawlAddRow kRows[] = {
    {"Layer 2", "Multicast Filter Management > Profile Table", kProfile},
    {"Layer 2", "Multicast Filter Management > Profile Address Table", kProfileAddress},
    {"Layer 2", "Multicast Filter Management > Port Group Table", kPortGroup},
    {"Layer 2", "Multicast Filter Management > VLAN Group Table", kVlanGroup},
    {"Layer 2", "Multicast Filter Management > IPv6 Profile Information Table", kIpv6ProfileInfo},
    {"Layer 2", "Multicast Filter Management > IPv6 Profile Control Table", kIpv6ProfileControl},
    {"Layer 2", "Multicast Filter Management > IPv6 Port Group Table", kIpv6PortGroup},
    {"Layer 2", "Multicast Filter Management > IPv6 VLAN Group Table", kIpv6VlanGroup},
    {"Layer 2", "Multicast Filter Management > Limited Multicast Filter Port Table", kLimitedFilterPort},
    {"Layer 2", "IGMP Snooping Management > VLAN Group Proflie Table", kIgmpGroupProfile},
    {"Layer 2", "IGMP Snooping Management > Multicast VLAN Group Profile Address Table",
     kIgmpGroupProfileAddress},
    {"Layer 2", "MLD Snooping Management > Multicast VLAN Group Profile Table", kMldGroupProfile},
    {"Layer 2", "MLD Snooping Management > Multicast VLAN Group Profile Address Table",
     kMldGroupProfileAddress},
};

} // namespace

// A span over kRows, so the crawl sees the number of rows without a terminating entry.
const std::span<const CrawlAddRow> Layer2MulticastAddRows(kRows);
