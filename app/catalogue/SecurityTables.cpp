#include "app/catalogue/SecurityTables.h"

#include "snmp/Syntax.h"

namespace {

constexpr VarDescriptor kPortStatistics[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.1.1.2.2.1.1", "EAPOL Frames RX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.2", "EAPOL Frames TX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.3", "EAPOL Start Frames RX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.4", "EAPOL Logoff Frames RX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.5", "EAPOL Response/IP Frames RX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.6", "EAPOL Response Frames RX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.7", "EAPOL Request/ID Frames TX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.8", "EAPOL Response Frames TX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.9", "Invalid EAPOL Frames RX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.10", "EAPOL Length Error Frames RX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.11", "Last EAPOL Frame Version", SynGauge, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.12", "Last EAPOL Frame Source", SynMacAddress, AccReadOnly},
    {},
};

} // namespace

const std::span<const VarDescriptor> PortStatisticsTable(kPortStatistics);

const GenericScreenSpec PortStatisticsScreen{
    .Title = "Port Statistics: ",
    .Descriptors = kPortStatistics,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};
