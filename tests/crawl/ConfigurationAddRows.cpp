#include "tests/crawl/CrawlData.h"

// "Configuration". The trap manager table's ten rows always exist: "Add"
// fills and enables one (manager 1 is the only enabled one in the
// simulator's data), "Delete" disables it again.
namespace {

constexpr CrawlValue kTrapManager[] = {{0, "5"}, {1, "10.90.90.5"}, {2, "public"}, {3, "v2Trap"}};

constexpr CrawlAddRow kRows[] = {
    {"Configuration", "Agent Management > Trap Manager Table", kTrapManager},
};

} // namespace

const std::span<const CrawlAddRow> ConfigurationAddRows(kRows);
