/*
 * Add-dialog data for the ACL flow meter table and the four CPU interface filtering mask tables,
 * which FindAddRow searches along with the other arrays. Each value pairs an item index in the
 * table's edits panel with the text typed into it or the option picked. Items that are not listed
 * keep the values the dialog opens with.
 */
#include "tests/crawl/CrawlData.h"

namespace {

// A two-rate meter on access rule 1/2, which has none yet.
constexpr CrawlValue kFlowMeter[] = {
    {0, "1"},  {1, "2"},      {2, "trTcm"},         {3, "2000"}, {4, "32"},    {5, "4000"},
    {6, "32"}, {7, "permit"}, {10, "replace-dscp"}, {11, "20"},  {13, "drop"},
};

// The simulator's CPU filter masks use profiles 1 to 4; each table gets
// profile 5.
constexpr CrawlValue kCpuEthernetMask[] = {
    {0, "5"}, {1, "enabled"}, {2, "src-mac-addr"}, {3, "FFFFFFFFFFFF"}, {5, "disabled"}, {6, "enabled"},
};

// The gaps in the item numbers are the items left at their defaults.
constexpr CrawlValue kCpuIpMask[] = {
    {0, "5"},   {1, "disabled"},  {2, "dst-ip-addr"}, {4, "255.255.255.255"},
    {6, "udp"}, {10, "dst-addr"}, {12, "FFFF"},
};

// The key is followed by a single mask item, typed as hex.
constexpr CrawlValue kCpuPacketContentMask[] = {
    {0, "5"},
    {1, "00000000000000000000FFFF00000000"},
};

constexpr CrawlValue kCpuIpv6Mask[] = {
    {0, "5"}, {1, "disable"}, {2, "disable"}, {3, "dst-ipv6-addr"}, {5, "FFFFFFFFFFFFFFFF0000000000000000"},
};

// Each path must equal the catalogue's path exactly, because FindAddRow compares whole strings.
constexpr CrawlAddRow kRows[] = {
    {"Layer 2", "ACL > Flow Meter Table", kFlowMeter},
    {"Layer 2", "CPU Interface Filtering > Ethernet Mask (CPU Interface Filtering)", kCpuEthernetMask},
    {"Layer 2", "CPU Interface Filtering > IP Mask (CPU Interface Filtering)", kCpuIpMask},
    {"Layer 2", "CPU Interface Filtering > Packet Content Mask (CPU Interface Filtering)",
     kCpuPacketContentMask},
    {"Layer 2", "CPU Interface Filtering > IPv6 Mask (CPU Interface Filtering)", kCpuIpv6Mask},
};

} // namespace

const std::span<const CrawlAddRow> Layer2MoreAddRows(kRows);
