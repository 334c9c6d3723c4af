/*
 * Defines the option lists of two LLDP enumerations and the bit map helpers. IsBitMapHex accepts
 * whole-octet hex text. ShowBitNamesInList gives a list column a forward conversion from hex to
 * names and a reverse one from names to hex, and each passes through any text it cannot convert.
 */
#include "screens/layer2/LLDPNames.h"

#include "snmp/OptionList.h"
#include "views/Request2Edits.h"

#include <QRegularExpression>

namespace {

constexpr OptionEntry kChassisIdSubtype[] = {
    {1, "chassisComponent"}, {2, "interfaceAlias"}, {3, "portComponent"}, {4, "macAddress"},
    {5, "networkAddress"},   {6, "interfaceName"},  {7, "local"},         {}};
constexpr OptionEntry kAdminStatus[] = {{LldpAdminStatus::TxOnly, "txOnly"},
                                        {LldpAdminStatus::RxOnly, "rxOnly"},
                                        {LldpAdminStatus::TxAndRx, "txAndRx"},
                                        {LldpAdminStatus::Disabled, "disabled"},
                                        {}};

} // namespace

// Both lists hold integer values.
const NxOptionList LldpChassisIdSubtypeOptions(kChassisIdSubtype, OptIntegerValues);
const NxOptionList LldpAdminStatusOptions(kAdminStatus, OptIntegerValues);

// Whole octets only: "2800" and "" match, while "280" and "(NOTDONE)" do not.
bool IsBitMapHex(const QString& text) {
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
    return hex.match(text).hasMatch();
}

// Display passes non-hex text through unchanged. The reverse leaves a cell that is already hex as
// it is and converts names back to hex.
void ShowBitNamesInList(NxSNMPRequest2Edits& binding, int item, BitNameList names) {
    binding.SetListForm(
        item,
        [names](const QString& value) { return IsBitMapHex(value) ? BitNamesText(value, names) : value; },
        [names](const QString& cell) { return IsBitMapHex(cell) ? cell : BitNamesToHex(cell, names); });
}
