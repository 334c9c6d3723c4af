#include "app/catalogue/ConfigurationTables.h"

#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

constexpr OptionEntry kRs232PortConfig[] = {{2, "console"}, {3, "out-of-band"}, {4, "notAvail"}, {}};
constexpr OptionEntry kBaudRate[] = {{1, "other"},          {3, "baudRate-9600"},   {4, "baudRate-19200"},
                                     {5, "baudRate-38400"}, {6, "baudRate-115200"}, {}};
constexpr OptionEntry kSaveConfig[] = {{1, "other"}, {2, "cfg-id1"}, {3, "cfg-id2"},
                                       {4, "log"},   {5, "all"},     {}};
constexpr OptionEntry kAutoLogout[] = {{1, "never"},      {2, "minutes-2"},  {3, "minutes-5"},
                                       {4, "minutes-10"}, {5, "minutes-15"}, {}};
constexpr OptionEntry kTrapMessageVersion[] = {
    {1, "snmpAgentVersionDependent"}, {2, "v1Trap"}, {3, "v2Trap"}, {}};
constexpr OptionEntry kTrapManagerStatus[] = {{1, "other"}, {2, "disabled"}, {3, "enabled"}, {}};

const NxOptionList Rs232PortConfigOptions(kRs232PortConfig, OptIntegerValues);
const NxOptionList BaudRateOptions(kBaudRate, OptIntegerValues);
const NxOptionList SaveConfigOptions(kSaveConfig, OptIntegerValues);
const NxOptionList AutoLogoutOptions(kAutoLogout, OptIntegerValues);
const NxOptionList TrapMessageVersionOptions(kTrapMessageVersion, OptIntegerValues);
const NxOptionList TrapManagerStatusOptions(kTrapManagerStatus, OptIntegerValues);

constexpr VarDescriptor kBasicConfiguration[] = {
    {"1.3.6.1.4.1.32473.12.1.2.4", "Rs232 Port Config", SynInteger, AccReadOnly, &Rs232PortConfigOptions},
    {"1.3.6.1.4.1.32473.12.1.2.5", "Out Of Band Baud Rate Config", SynInteger, AccReadWrite,
     &BaudRateOptions},
    {"1.3.6.1.4.1.32473.12.1.2.6", "Save Config", SynInteger, AccReadWrite, &SaveConfigOptions},
    {"1.3.6.1.4.1.32473.12.1.2.14", "Out Of Band Data Bits", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.15", "Out Of Band Parity Bits", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.16", "Out Of Band Stop Bits", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.17", "Out Of Band Auto Logout Config", SynInteger, AccReadWrite,
     &AutoLogoutOptions},
    {},
};

constexpr VarDescriptor kTrapManager[] = {
    {"1.3.6.1.4.1.32473.12.1.4.2.1.1", "Trap Manager Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.1.4.2.1.2", "Trap Manager IP Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.1.4.2.1.3", "Trap Manager Community", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.1.4.2.1.4", "Trap Manager Message Version", SynInteger, AccReadWrite,
     &TrapMessageVersionOptions},
    {"1.3.6.1.4.1.32473.12.1.4.2.1.5", "Trap Manager Status", SynInteger, AccReadWrite,
     &TrapManagerStatusOptions},
    {},
};

} // namespace

const std::span<const VarDescriptor> BasicConfigurationTable(kBasicConfiguration);
const std::span<const VarDescriptor> TrapManagerTable(kTrapManager);

const GenericScreenSpec BasicConfigurationScreen{
    .Title = "Basic Configuration: ",
    .Descriptors = kBasicConfiguration,
    .Kind = SVT_SV,
    .TimeOut = 200,
};

const GenericScreenSpec TrapManagerScreen{
    .Title = "Trap Manager Table: ",
    .Descriptors = kTrapManager,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 4,
    .AddStatusText = "enabled",
    .DeleteStatusItem = 4,
    .DeleteStatusText = "disabled",
    .Edit = EditButton::HiddenNoDoubleClick,
};
