/*
 * Holds the descriptors and screen specs of the two RMON probe screens: a table of per-interface
 * address rows and a single-value editor for the default gateway.
 */
#include "app/catalogue/RmonTables.h"

#include "snmp/CommonOptions.h"
#include "snmp/Syntax.h"

namespace {

constexpr VarDescriptor kNetConfiguration[] = {
    {"1.3.6.1.2.1.16.19.11.1.1", "Net Config IP Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.2.1.16.19.11.1.2", "Net Config Subnet Mask", SynIpAddress, AccReadWrite},
    {"1.3.6.1.2.1.16.19.11.1.3", "Net Config Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

constexpr VarDescriptor kNetDefaultGateway[] = {
    {"1.3.6.1.2.1.16.19.12", "Net Default Gateway", SynIpAddress, AccReadWrite},
    {},
};

} // namespace

// Unlike the sFlow table specs, this one sets no key count and no add or delete status item.
const GenericScreenSpec NetConfigurationScreen{
    .Title = "Net Configuration : ",
    .Descriptors = kNetConfiguration,
    .Kind = MVT_FMV,
};

const GenericScreenSpec NetDefaultGatewayScreen{
    .Title = "Net Default Gateway: ",
    .Descriptors = kNetDefaultGateway,
    .Kind = SVT_SV,
};
