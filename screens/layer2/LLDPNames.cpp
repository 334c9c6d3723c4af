#include "screens/layer2/LLDPNames.h"

#include "snmp/OptionList.h"
#include "views/Request2Edits.h"

#include <QRegularExpression>
#include <algorithm>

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

const NxOptionList LldpChassisIdSubtypeOptions(kChassisIdSubtype, OptIntegerValues);
const NxOptionList LldpAdminStatusOptions(kAdminStatus, OptIntegerValues);

bool IsBitMapHex(const QString& text) {
    // At least one octet: an empty cell is a value never read, not "none".
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})+$"));
    return hex.match(text).hasMatch();
}

void ShowBitNamesInList(NxSNMPRequest2Edits& binding, int item, BitNameList names) {
    NxListView* list = binding.ListView;
    if (!list)
        return;
    const std::vector<int> items = binding.ColumnItems();
    const auto at = std::find(items.begin(), items.end(), item);
    if (at == items.end())
        return;
    const int column = int(at - items.begin());
    // Rows reach the views in batches; each batch is rewritten once.
    QObject::connect(list->Model(), &QAbstractItemModel::rowsInserted, list,
                     [list, column, names](const QModelIndex&, int first, int last) {
                         for (int row = first; row <= last; ++row) {
                             const QString cell = list->Text(row, column);
                             if (IsBitMapHex(cell))
                                 list->SetText(row, column, BitNamesText(cell, names));
                         }
                     });
}
