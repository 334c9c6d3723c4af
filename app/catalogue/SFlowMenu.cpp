/*
 * Lists the sFlow menu rows, one editor for the agent's scalars and three tables, each pointing at
 * its spec in SFlowTables, published as SFlowMenuEntries.
 */
#include "app/catalogue/Menus.h"
#include "app/catalogue/SFlowTables.h"

namespace {

constexpr MenuEntry kSFlow[] = {
    {.Path = "General Information", .Kind = EntryKind::Editor, .Screen = &SFlowGeneralInformationScreen},
    {.Path = "Receiver", .Kind = EntryKind::Table, .Screen = &SFlowReceiverScreen},
    {.Path = "Flow Sampler", .Kind = EntryKind::Table, .Screen = &SFlowFlowSamplerScreen},
    {.Path = "Counter Poller", .Kind = EntryKind::Table, .Screen = &SFlowCounterPollerScreen},
};

} // namespace

const std::span<const MenuEntry> SFlowMenuEntries(kSFlow);
