#include "tests/crawl/CrawlData.h"

// "Layer 2", first part. The simulator's CFM data has domains 1 and 2, one
// association in each, MEPs 1 and 10 and remote MEPs 2 and 11, and VLANs 1
// and 100 in the CFM VLAN table; the rows below are new to it. Domain and
// association names are octet strings, typed as hex.
namespace {

constexpr CrawlValue kCfmVlan[] = {{0, "1"}, {1, "200"}, {2, "100"}};
// "operator"
constexpr CrawlValue kCfmMd[] = {
    {0, "3"}, {1, "charString"}, {2, "6F70657261746F72"}, {3, "4"}, {4, "defMHFnone"}};
// "data-svc"
constexpr CrawlValue kCfmMaNet[] = {
    {0, "1"}, {1, "2"}, {2, "charString"}, {3, "646174612D737663"}, {4, "interval1s"}};
constexpr CrawlValue kCfmMaComponent[] = {{0, "1"},   {1, "1"},           {2, "2"},
                                          {3, "100"}, {4, "defMHFdefer"}, {5, "1"}};
constexpr CrawlValue kCfmMaMepList[] = {{0, "1"}, {1, "1"}, {2, "3"}};
// MEP 3 of domain 1's association, down on port 3 in VLAN 100.
constexpr CrawlValue kCfmMep[] = {{0, "1"},    {1, "1"},   {2, "3"},    {3, "3"},
                                  {4, "down"}, {5, "100"}, {6, "true"}, {8, "true"}};
constexpr CrawlValue kPortSecurityVlanOnPort[] = {{0, "5"}, {1, "100"}, {2, "8"}};

constexpr CrawlAddRow kRows[] = {
    {"Layer 2", "CFM Management > VLAN Table", kCfmVlan},
    {"Layer 2", "CFM Management > MD > MD Table", kCfmMd},
    {"Layer 2", "CFM Management > MA > MA Net Table", kCfmMaNet},
    {"Layer 2", "CFM Management > MA > Component Table", kCfmMaComponent},
    {"Layer 2", "CFM Management > MA > MA MEP List Table", kCfmMaMepList},
    {"Layer 2", "CFM Management > MEP > MEP Table", kCfmMep},
    {"Layer 2", "Port Management > Port Security Management > Port Security VLAN On Port Table",
     kPortSecurityVlanOnPort},
};

} // namespace

const std::span<const CrawlAddRow> Layer2AddRows(kRows);
