/*
 * Describes the four sFlow screens as data. Each descriptor array lists the OIDs, captions,
 * syntaxes and access of one scalar group or table. Each GenericScreenSpec ties an array to a
 * title and a screen kind. For the tables, it also gives the key count, the item whose value
 * creates or deletes a row, and an optional per-item format. The specs are what the sFlow menu
 * rows point at.
 */
#include "app/catalogue/SFlowTables.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

constexpr VarDescriptor kGeneralInformation[] = {
    {"1.3.6.1.4.1.32473.12.36.1.1", "Version", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.36.1.2", "Agent Address", SynIpAddress, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.36.1.3", "Agent State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {},
};

// Index and Owner are the two not-accessible items at the head of the array, matching KeyCount = 2
// in SFlowReceiverScreen. Items are counted from zero, so Row Status here is item 6.
constexpr VarDescriptor kReceiver[] = {
    {"1.3.6.1.4.1.32473.12.36.1.4.1.1", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.36.1.4.1.2", "Owner", SynDisplayString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.36.1.4.1.3", "Timeout", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.36.1.4.1.4", "Maximum Datagram Size", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.36.1.4.1.5", "Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.36.1.4.1.6", "Port", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.36.1.4.1.7", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Samplers and pollers are indexed by their port (the data source) and the
// receiver they send to.
constexpr VarDescriptor kFlowSampler[] = {
    {"1.3.6.1.4.1.32473.12.36.1.5.1.1", "Data Source", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.36.1.5.1.3", "Receiver", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.36.1.5.1.4", "Packet Sampling Rate", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.36.1.5.1.5", "Maximum Header Size", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.36.1.5.1.6", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

constexpr VarDescriptor kCounterPoller[] = {
    {"1.3.6.1.4.1.32473.12.36.1.6.1.1", "Data Source", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.36.1.6.1.3", "Receiver", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.36.1.6.1.4", "Interval", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.36.1.6.1.5", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Item 2 is Interval in kCounterPoller (Data Source is 0, Receiver is 1), so this format applies
// to that edit only.
constexpr ItemFormat kCounterPollerFormats[] = {{2, "%i{n20x120l3}"}};

} // namespace

const GenericScreenSpec SFlowGeneralInformationScreen{
    .Title = "General Information: ",
    .Descriptors = kGeneralInformation,
    .Kind = SVT_SV,
};

// Adding a row writes createAndGo to item 6, Row Status, and deleting writes destroy there, both
// texts of RowStatusOptions. The flow sampler and counter poller do the same at their own Row
// Status positions, 4 and 3.
const GenericScreenSpec SFlowReceiverScreen{
    .Title = "Receiver: ",
    .Descriptors = kReceiver,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 6,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 6,
    .DeleteStatusText = "destroy",
};

const GenericScreenSpec SFlowFlowSamplerScreen{
    .Title = "Flow Sampler: ",
    .Descriptors = kFlowSampler,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 4,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 4,
    .DeleteStatusText = "destroy",
};

const GenericScreenSpec SFlowCounterPollerScreen{
    .Title = "Counter Poller: ",
    .Descriptors = kCounterPoller,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 3,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 3,
    .DeleteStatusText = "destroy",
    .ItemFormats = kCounterPollerFormats,
};
