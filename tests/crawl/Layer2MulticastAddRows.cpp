#include "tests/crawl/CrawlData.h"

// Filled in as the tables with "Add" are catalogued.
const std::span<const CrawlAddRow> Layer2MulticastAddRows{};
