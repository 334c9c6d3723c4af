/*
 * Defines the option lists of the mask tables and the shared behaviour of the mask screens. That
 * behaviour covers reading what an edit or combo box shows, locking a selected mask's ID and name,
 * and the checks that refuse a value by showing its message on the control. A screen supplies
 * AddChecks and AddColumns and ends its constructor with Open. Add then sends those columns in one
 * write, followed by RefreshAfterWrite.
 */
#include "screens/acl/AclMaskForm.h"

#include "snmp/AddressChecks.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
// Each list ends with an empty entry, and each entry pairs the number sent to the switch with the
// text shown in its combo box.
constexpr OptionEntry kEnableDisable[] = {{AclMask::Enable, "enable"}, {AclMask::Disable, "disable"}, {}};
constexpr OptionEntry kPortOption[] = {{AclMask::Other, "other"},
                                       {AclMask::Dst, "dst-addr"},
                                       {AclMask::Src, "src-addr"},
                                       {AclMask::DstSrc, "dst-src-addr"},
                                       {}};
constexpr OptionEntry kOwner[] = {{1, "any"},  {2, "acl"},     {3, "ipbind"},      {4, "other"},
                                  {5, "dhcp"}, {6, "netbios"}, {7, "ext-netbios"}, {}};
// The same first seven owners as kOwner, followed by the owners only the IPv6 table reports.
constexpr OptionEntry kIpv6Owner[] = {{1, "any"},
                                      {2, "acl"},
                                      {3, "ipbind"},
                                      {4, "other"},
                                      {5, "dhcp"},
                                      {6, "netbios"},
                                      {7, "ext-netbios"},
                                      {8, "ismvlan"},
                                      {9, "dhcp-relay"},
                                      {10, "pppoe"},
                                      {11, "arp-spoofing"},
                                      {12, "bpdu-tunnel"},
                                      {}};
} // namespace

namespace AclMask {
const NxOptionList EnableDisableOptions(kEnableDisable, OptIntegerValues);
const NxOptionList PortOptionOptions(kPortOption, OptIntegerValues);
const NxOptionList OwnerOptions(kOwner, OptIntegerValues);
const NxOptionList Ipv6OwnerOptions(kIpv6Owner, OptIntegerValues);
} // namespace AclMask

// The spec is copied, so the spans inside it must point at storage that outlives the screen, such
// as the screen's constexpr arrays.
TAclMaskForm::TAclMaskForm(QWidget* parent, int portCount, const AclMaskSpec& spec)
    : TBasicForm(parent, portCount, spec.Table, spec.Checked), m_spec(spec) {}

// The clear comes first so the combo defaults and unlocked key are in place before the read fills
// the list.
void TAclMaskForm::Open() {
    ClearEditor();
    StartFirstRead();
}

QLineEdit* TAclMaskForm::Edit(int item) const {
    return item >= 0 && item < VarCount() ? qobject_cast<QLineEdit*>(ValueControls[item]) : nullptr;
}

// An edit gives its text and a combo box its shown entry; an out-of-range item or any other
// control gives an empty string.
QString TAclMaskForm::Text(int item) const {
    if (QLineEdit* edit = Edit(item))
        return edit->text();
    if (item >= 0 && item < VarCount())
        if (auto* combo = qobject_cast<QComboBox*>(ValueControls[item]))
            return combo->currentText();
    return {};
}

// The combo's index is mapped through the item's option list, so the combo entries must follow the
// list's order. For example, with PortOptionOptions, index 2 gives Src, 3. No binding, no options,
// a non-combo control or no current entry all give -1.
int32_t TAclMaskForm::Value(int item) const {
    if (item < 0 || item >= VarCount() || !TableBinding)
        return -1;
    auto* combo = qobject_cast<QComboBox*>(ValueControls[item]);
    const NxOptionList* options = TableBinding->Request.VarList.Item(item).Options;
    if (!combo || !options || combo->currentIndex() < 0 || combo->currentIndex() >= options->Count())
        return -1;
    return options->Number(combo->currentIndex());
}

void TAclMaskForm::ClearEditor() {
    TBasicForm::ClearEditor();
    // The defaults are applied after the base clear, so they win over whatever the base left
    // selected.
    for (const ItemValue& d : m_spec.Defaults)
        SelectValue(d.Item, d.Value);
    lockKey(false); // an empty editor is for a new mask
}

// The ID and name are locked while a row is selected. The ReadOnly items stay disabled even when
// the key is unlocked.
void TAclMaskForm::lockKey(bool locked) {
    for (int item : {m_spec.IdItem, m_spec.NameItem})
        if (item < VarCount() && ValueControls[item])
            ValueControls[item]->setEnabled(!locked);
    // What the switch keeps for itself is shown, never typed.
    for (int item : m_spec.ReadOnly)
        if (item < VarCount() && ValueControls[item])
            ValueControls[item]->setEnabled(false);
}

void TAclMaskForm::RowSelected(int row, bool selected) {
    TBasicForm::RowSelected(row, selected);
    lockKey(selected);
}

// ColumnItems maps each list column to its item, so every column showing `item` is searched in
// every row. An empty list or an item with no column gives false.
bool TAclMaskForm::listed(int item, const QString& text) const {
    const std::vector<int> columns = TableBinding->ColumnItems();
    for (size_t column = 0; column < columns.size(); ++column) {
        if (columns[column] != item)
            continue;
        for (int row = 0; row < List()->RowCount(); ++row)
            if (List()->Text(row, int(column)) == text)
                return true;
    }
    return false;
}

bool TAclMaskForm::IdFree() {
    if (!listed(m_spec.IdItem, Text(m_spec.IdItem)))
        return true;
    Refuse(ValueControls[m_spec.IdItem], QString::fromLatin1(m_spec.IdTakenText));
    return false;
}

bool TAclMaskForm::NameFree() {
    if (!listed(m_spec.NameItem, Text(m_spec.NameItem)))
        return true;
    Refuse(ValueControls[m_spec.NameItem], QString::fromLatin1(m_spec.NameTakenText));
    return false;
}

// A status combo showing nothing gives -1 and is refused like any other value.
bool TAclMaskForm::StatusIsCreateAndGo() {
    const int item = Spec().StatusItem;
    if (Value(item) == RowStatus::CreateAndGo)
        return true;
    Refuse(ValueControls[item], QString::fromLatin1(kStatusText));
    return false;
}

// The check is handed octets, so `digits` is halved: for example, 12 digits means 6 octets.
bool TAclMaskForm::HexDigits(int item, int digits, const QString& message) {
    if (IsHexOctets(Text(item), digits / 2))
        return true;
    Refuse(ValueControls[item], message);
    return false;
}

bool TAclMaskForm::IntegerIn(int item, int low, int high, const QString& message) {
    bool ok = false;
    // Text that is not a whole integer sets ok false and is refused like an out-of-range value.
    const int value = Text(item).toInt(&ok);
    if (ok && value >= low && value <= high)
        return true;
    Refuse(ValueControls[item], message);
    return false;
}

// Keeps the order of Table.AddColumns and drops every item found in `out`.
std::vector<int> TAclMaskForm::WritableBut(const std::set<int>& out) const {
    std::vector<int> sent;
    for (int item : Spec().AddColumns)
        if (!out.count(item))
            sent.push_back(item);
    return sent;
}

void TAclMaskForm::AddBtnClick() {
    // Nothing is sent when the binding is not ready or a screen check refused.
    if (!CheckReady(TableBinding) || !AddChecks())
        return;
    const std::vector<int> columns = AddColumns();
    RunCycle(*TableBinding, [this, &columns] {
        WriteChain(*TableBinding, {columns}, [this](bool ok) { RefreshAfterWrite(ok); });
    });
}
