#include "tests/crawl/CrawlData.h"

namespace {

// SNMP V3. The simulator's data has the target parameters "v2cparams" and
// "v3params", the engine 80007ED903025A12000000, the groups "ReadGroup",
// "WriteGroup" and "initial", and the filter profile "std-traps"; none of the
// rows below.
constexpr CrawlValue kTargetAddress[] = {
    {0, "crawl-target"}, {1, "1.3.6.1.6.1.1"}, {2, "0A5A5A1400A2"}, {6, "v2cparams"}};
constexpr CrawlValue kTargetParameters[] = {
    {0, "crawl-params"}, {1, "1"}, {2, "2"}, {3, "fennel"}, {4, "noAuthNoPriv"}};
constexpr CrawlValue kUsmUser[] = {{0, "80007ED903025A12000000"}, {1, "crawler"}, {11, "nonVolatile"}};
constexpr CrawlValue kSecurityGroup[] = {{0, "3"}, {1, "crawler"}, {2, "ReadGroup"}};
constexpr CrawlValue kAccess[] = {
    {0, "crawl-group"}, {1, "ctx"}, {2, "3"}, {3, "authNoPriv"}, {5, "CommunityView"}};
constexpr CrawlValue kViewTreeFamily[] = {{0, "crawl-view"}, {1, "1.3.6.1.2.1.1"}, {3, "included"}};
constexpr CrawlValue kNotify[] = {{0, "crawl-notify"}, {1, "crawl"}};
// "v3params" has no filter profile yet.
constexpr CrawlValue kNotifyFilterProfile[] = {{0, "v3params"}, {1, "crawl-filter"}};
// An enterprise subtree: arcs above 255 travel in the implied index.
constexpr CrawlValue kNotifyFilterEntry[] = {
    {0, "std-traps"}, {1, "1.3.6.1.4.1.32473.12.1"}, {3, "excluded"}};
// The community name is an octet string, typed as hex ("crawl").
constexpr CrawlValue kCommunityString[] = {{0, "crawl"}, {1, "637261776C"}, {2, "crawl"}};

// Layer 3.
constexpr CrawlValue kRelayOption60Default[] = {{0, "10.90.90.203"}};
constexpr CrawlValue kRelayOption60[] = {{0, "crawl-vendor"}, {1, "10.90.90.204"}, {2, "partial"}};
constexpr CrawlValue kRelayOption61[] = {
    {0, "mac"}, {1, "00-1A-2B-3C-4D-99"}, {2, "relay"}, {3, "10.90.90.211"}};

// Unified IP: members 1 and 2 exist; candidate 3 joins as member 3.
constexpr CrawlValue kMemberSwitch[] = {{0, "3"}, {7, "3"}, {8, "crawl"}};

// sFlow: receiver 1 exists, with samplers and pollers on ports 1 and 2.
constexpr CrawlValue kReceiver[] = {{0, "2"}, {1, "crawl"}, {4, "10.90.90.21"}};
constexpr CrawlValue kFlowSampler[] = {{0, "3"}, {1, "1"}, {2, "1024"}};
constexpr CrawlValue kCounterPoller[] = {{0, "3"}, {1, "1"}, {2, "60"}};

constexpr CrawlAddRow kRows[] = {
    {"SNMP V3", "SNMP Target MIB > Target Address Table", kTargetAddress},
    {"SNMP V3", "SNMP Target MIB > Target Parameters", kTargetParameters},
    {"SNMP V3", "User-based Security Model > User Table", kUsmUser},
    {"SNMP V3", "View-based Access Control Model > Security Group Table", kSecurityGroup},
    {"SNMP V3", "View-based Access Control Model > Access Table", kAccess},
    {"SNMP V3", "View-based Access Control Model > View MIB Tree Family Table", kViewTreeFamily},
    {"SNMP V3", "Notifications > Notify Table", kNotify},
    {"SNMP V3", "Notifications > Notify Filter Profile Table", kNotifyFilterProfile},
    {"SNMP V3", "Notifications > Notify Filter Entry Table", kNotifyFilterEntry},
    {"SNMP V3", "Community > Community String Table", kCommunityString},
    {"Layer 3", "DHCP Management > Relay Option60 Default Table", kRelayOption60Default},
    {"Layer 3", "DHCP Management > Relay Option60 Table", kRelayOption60},
    {"Layer 3", "DHCP Management > Relay Option61 Table", kRelayOption61},
    {"Unified IP", "Member Switch", kMemberSwitch},
    {"sFlow", "Receiver", kReceiver},
    {"sFlow", "Flow Sampler", kFlowSampler},
    {"sFlow", "Counter Poller", kCounterPoller},
};

} // namespace

const std::span<const CrawlAddRow> SnmpV3Layer3AddRows(kRows);
