#include "tests/crawl/CrawlData.h"

// "Security". The simulator's MAC database holds 02:1A:2B:3C:09:01 and
// :02, its web users "alice" and "lab-guest", and its update servers
// 10.90.90.200/32 and 10.90.91.0/24; the rows below are new to it.
namespace {

constexpr CrawlValue kMbaDatabase[] = {{0, "021A2B3C0903"}, {1, "default"}};
constexpr CrawlValue kWebAuthUser[] = {{0, "visitor01"}, {1, "Tr5m8Qa1"}, {2, "voice"}};
constexpr CrawlValue kXwacUpdateServer[] = {{0, "10.90.92.0"}, {1, "255.255.255.0"}};

constexpr CrawlAddRow kRows[] = {
    {"Security", "MBA Management > Database Table", kMbaDatabase},
    {"Security", "WAC Management > Web Auth User Table", kWebAuthUser},
    {"Security", "XWAC Management > Update Server Table", kXwacUpdateServer},
};

} // namespace

const std::span<const CrawlAddRow> SecurityAddRows(kRows);
