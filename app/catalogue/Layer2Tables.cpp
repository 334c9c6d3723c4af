#include "app/catalogue/Layer2Tables.h"

#include "app/catalogue/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

constexpr VarDescriptor kDot3OamEventConfig[] = {
    {" ", "IF Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.158.1.5.1.1", "Error Symbol Period Window High", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.2", "Error Symbol Period Window Low", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.3", "Error Symbol Period Threshold High", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.4", "Error Symbol Period Threshold Low", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.5", "Error Symbol Period Event Notification Enable", SynInteger, AccReadWrite,
     &TruthValueOptions},
    {"1.3.6.1.2.1.158.1.5.1.6", "Error Frame Period Window", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.7", "Error Frame Period Threshold", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.8", "Error Frame Period Event Notification Enable", SynInteger, AccReadWrite,
     &TruthValueOptions},
    {"1.3.6.1.2.1.158.1.5.1.9", "Error Frame Window", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.10", "Error Frame Threshold", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.11", "Error Frame Event Notification Enable", SynInteger, AccReadWrite,
     &TruthValueOptions},
    {"1.3.6.1.2.1.158.1.5.1.12", "Error Frame Secs Summary Window(unit:100ms)", SynInteger, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.13", "Error Frame Secs Summary Threshold", SynInteger, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.14", "Error Frame Secs Event Notification Enable", SynInteger, AccReadWrite,
     &TruthValueOptions},
    {"1.3.6.1.2.1.158.1.5.1.15", "Dying Gasp Enable", SynInteger, AccReadWrite, &TruthValueOptions},
    {"1.3.6.1.2.1.158.1.5.1.16", "Critical Event Enable", SynInteger, AccReadWrite, &TruthValueOptions},
    {},
};

constexpr ItemFormat kDot3OamEventConfigFormats[] = {
    {2, "%i{n1000x60000l5}"}, {6, "%i{n148810x100000000l9}"}, {9, "%i{n1000x60000l5}"},
    {12, "%i{n100x9000l4}"},  {13, "%i{n1x900l3}"},
};

} // namespace

const std::span<const VarDescriptor> Dot3OamEventConfigTable(kDot3OamEventConfig);

const GenericScreenSpec Dot3OamEventConfigScreen{
    .Title = "Dot3 OAM Event Configuration Table: ",
    .Descriptors = kDot3OamEventConfig,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .ItemFormats = kDot3OamEventConfigFormats,
    .Height = {450, true, false},
};
