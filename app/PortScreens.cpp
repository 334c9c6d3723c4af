/*
 * Defines the two screens of the port popup as tables of variable descriptors. Each row gives an
 * object identifier, a label, a syntax, an access right and, for enumerated values, an option list
 * that names the integers. Every table and option list ends with an empty entry that marks its
 * end. Both screens are of kind MVT_SV. PortScreenAddress builds the address part of their caption
 * from the port control's "<port>.<medium>" text.
 */
#include "app/PortScreens.h"
#include "app/catalogue/PortOptions.h"

#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

#include <QStringList>

namespace {

// The two values are 2 for disabled and 3 for enabled. The configuration screen's Admin State,
// Flow Control, Learning and MAC Notification rows all share this list.
constexpr OptionEntry kState[] = {{2, "disabled"}, {3, "enabled"}, {}};
// Every value except 2 fixes the speed and duplex with auto-negotiation off; no half-duplex entry
// is offered at 1 Gbps.
constexpr OptionEntry kNwayState[] = {{2, "nway-enabled"},
                                      {3, "nway-disabled-10Mbps-Half"},
                                      {4, "nway-disabled-10Mbps-Full"},
                                      {5, "nway-disabled-100Mbps-Half"},
                                      {6, "nway-disabled-100Mbps-Full"},
                                      {7, "nway-disabled-1Gigabps-Full"},
                                      {}};

const NxOptionList PortStateOptions(kState, OptIntegerValues);
const NxOptionList NwayStateOptions(kNwayState, OptIntegerValues);

// Every row is read-only. Unit is shown as a plain number; the other four are mapped through
// option lists from PortOptions.h.
constexpr VarDescriptor kPortInformation[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.1.1.3", "Unit", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.1.1.4", "Type", SynInteger, AccReadOnly, &PortTypeOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.1.1.5", "Link Status", SynInteger, AccReadOnly, &LinkStatusOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.1.1.6", "Speed/Duplex Status", SynInteger, AccReadOnly,
     &NwayStatusOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.1.1.8", "Error Disable Reason", SynInteger, AccReadOnly,
     &ErrorDisableOptions},
    {},
};

// Unit stays read-only. The five other rows can be written, and each is shown through an option
// list.
constexpr VarDescriptor kPortConfiguration[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.3", "Unit", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.4", "Admin State", SynInteger, AccReadWrite, &PortStateOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.5", "Speed/Duplex", SynInteger, AccReadWrite, &NwayStateOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.6", "Flow Control", SynInteger, AccReadWrite, &PortStateOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.7", "Learning", SynInteger, AccReadWrite, &PortStateOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.8", "MAC Notification", SynInteger, AccReadWrite,
     &PortStateOptions},
    {},
};

} // namespace

const GenericScreenSpec PortInformationScreen{
    .Title = "Port Information Table : ",
    .Descriptors = kPortInformation,
    .Kind = MVT_SV,
};

const GenericScreenSpec PortConfigurationScreen{
    .Title = "Port Configuration : ",
    .Descriptors = kPortConfiguration,
    .Kind = MVT_SV,
};

QString PortScreenAddress(const QString& addressText, const QString& portText) {
    return addressText + QStringLiteral(" / Port ") + portText.section(QLatin1Char('.'), 0, 0);
}
