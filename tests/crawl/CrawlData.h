#pragma once
#include <span>

// What the menu crawl types into the "Add" dialog of a generic table: the
// texts of the items it sets, keys included, as an operator would type or
// pick them (option texts for enumerations). The status item is written by
// "Add" itself. The row must not exist yet in the simulator's data, and
// deleting it again must be possible.
struct CrawlValue {
    int Item = 0;
    const char* Text = "";
};

struct CrawlAddRow {
    const char* Menu = ""; // top-level caption, e.g. "Layer 2"
    const char* Path = ""; // the entry's path below it, exactly as in the catalogue
    std::span<const CrawlValue> Values{};
};

// One array per part of the catalogue; the crawl looks entries up in all.
extern const std::span<const CrawlAddRow> ConfigurationAddRows;
extern const std::span<const CrawlAddRow> BridgeVlanAddRows;
extern const std::span<const CrawlAddRow> SnmpV3Layer3AddRows;
extern const std::span<const CrawlAddRow> SecurityAddRows;
extern const std::span<const CrawlAddRow> Layer2AddRows;
extern const std::span<const CrawlAddRow> Layer2MulticastAddRows;
extern const std::span<const CrawlAddRow> Layer2MoreAddRows;
