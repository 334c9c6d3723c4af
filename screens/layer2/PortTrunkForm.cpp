/*
 * Lists and edits the port trunk groups through TTableScreen. Each Add and Set is checked against
 * the groups already listed before the base class writes the group's master, members, type and
 * state. A hidden state row in the editor holds the value that is written. The visible ComboBox1
 * offers enable or disable for a selected group, and SetBtnClick copies its choice into the state
 * column. Add and Set share masterPort and membersValid. Set passes the group's own index, so its
 * current members are not held against it, while Add passes 0. RowSelected locks the index and
 * enables ComboBox1 only while a row is selected.
 */
#include "screens/layer2/PortTrunkForm.h"

#include "screens/layer2/PortTrunkTable.h"
#include "screens/layer2/StackingPortUitForm.h"
#include "snmp/CommonOptions.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace PortTrunk;

namespace {

// The index format allows 1 to 6. AddBtnClick checks the typed value again against kMaxGroups.
constexpr EditorRow kEditor[] = {
    {.Item = ColIndex, .Label = "Index(1-6)", .Format = "%i{n1x6}", .Name = "ED_Index"},
    {.Item = ColType, .Label = "Trunk Type", .Kind = EditorKind::Combo, .Name = "Combo_Type"},
    {.Item = ColMaster, .Label = "Master Port", .Format = "%i", .Name = "PortEdit"},
    {.Item = ColState,
     .Label = "Trunk State",
     .Kind = EditorKind::Combo,
     .Name = "Combo_State",
     .Hidden = true},
    {.Item = ColMembers, .Label = "Member Ports", .Kind = EditorKind::PortList, .Name = "tbsMember"},
};

// A group is written whole: its master, members, type and state.
constexpr int kWrittenColumns[] = {ColMaster, ColMembers, ColType, ColState};

constexpr TableScreenSpec kSpec{.Caption = "Port Trunk Table",
                                .Table = kTable,
                                .Kind = MVT_UMV,
                                .KeyCount = 1,
                                .ListName = "LV_PortTrunk",
                                .CountName = "ST_Count",
                                .Editor = kEditor,
                                .PortListBits = kMemberBits,
                                .StatusItem = ColState,
                                .AddColumns = kWrittenColumns,
                                .SetColumns = kWrittenColumns,
                                .Status = StatusPlace::StatusBar,
                                .Buttons = {.Refresh = "BT_Get",
                                            .Set = "SetBtn",
                                            .Add = "BT_Set",
                                            .Delete = "BT_Delete",
                                            .Stop = nullptr},
                                .Width = 640,
                                .Height = 560};

} // namespace

TPortTrunkForm::TPortTrunkForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec), m_portCount(portCount) {
    // The item data carry the Enable and Disable values that SetBtnClick writes. The texts are
    // matched against the hidden state combo when a row is selected.
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItem(QStringLiteral("enable"), int(Enable));
    ComboBox1->addItem(QStringLiteral("disable"), int(Disable));
    AddEditorWidget("Status", ComboBox1);
    StartFirstRead();
    // The screen starts with no row selected: the index is editable and ComboBox1 is disabled.
    RowSelected(-1, false);
}

QLineEdit* TPortTrunkForm::edit(int item) const {
    return qobject_cast<QLineEdit*>(Control(item));
}

void TPortTrunkForm::ClearEditor() {
    TTableScreen::ClearEditor();
    // ComboBox1 is not part of the base editor, so it is cleared here. Index -1 leaves no choice.
    if (ComboBox1)
        ComboBox1->setCurrentIndex(-1);
}

void TPortTrunkForm::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    // A group keeps its index; its state is chosen from enable and disable.
    if (QLineEdit* index = edit(ColIndex))
        index->setEnabled(!selected);
    ComboBox1->setEnabled(selected);
    if (!selected)
        return;
    auto* state = qobject_cast<QComboBox*>(Control(ColState));
    // The choice is matched by text. A state text other than enable or disable leaves no choice
    // (-1).
    ComboBox1->setCurrentIndex(state ? ComboBox1->findText(state->currentText()) : -1);
}

bool TPortTrunkForm::masterPort(int& port) {
    bool number = false;
    // The master must be a number from 1 to the port count. For example, with 12 ports "13" is
    // refused.
    port = edit(ColMaster)->text().toInt(&number);
    return Require(number && port > 0 && port <= m_portCount, edit(ColMaster),
                   QStringLiteral("set valid master port"));
}

bool TPortTrunkForm::membersValid(int master, int ownIndex) {
    TStackingPortUitForm* selector = PortSelector(ColMembers);
    if (!selector)
        return false;
    const QList<QCheckBox*>& boxes = selector->PortCheckBoxes;
    // The master must be one of the checked members. Its box index is master - 1.
    if (!Require(master <= boxes.size() && boxes[master - 1]->isChecked(), edit(ColMaster),
                 QStringLiteral("Master port must be checked.")))
        return false;
    int count = 0;
    // Only the first kMemberBits boxes count. The checked box that would take the count past
    // kMaxMembers is unchecked, and the check fails.
    for (int i = 0; i < kMemberBits && i < boxes.size(); ++i) {
        if (!boxes[i]->isChecked())
            continue;
        if (++count > kMaxMembers) {
            boxes[i]->setChecked(false);
            return Require(false, nullptr, QStringLiteral("The trunk member can't over eight!"));
        }
    }
    if (!Require(count >= kMinMembers, nullptr, QStringLiteral("You must choose at least two members!")))
        return false;
    // A port serves one group: the switch would refuse it, say which group has it.
    const std::vector<Group> groups = ListedGroups(*TableBinding);
    // Set passes the edited group's index as ownIndex, so the group's current members are not
    // reported against itself.
    for (int i = 0; i < kMemberBits && i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            if (const Group* other = GroupWithPort(groups, i + 1, ownIndex))
                return Require(
                    false, nullptr,
                    QStringLiteral("Port %1 belongs to trunk group %2.").arg(i + 1).arg(other->Index));
    return true;
}

void TPortTrunkForm::AddBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    QLineEdit* index = edit(ColIndex);
    // The checks run in this order: index filled in, index in range, index unused, master filled
    // in and valid, type chosen, master unused by another group, then the members.
    if (!Require(!index->text().isEmpty(), index, QStringLiteral("The index should not be empty.")))
        return;
    // The edit's format names the switch's range; a key outside it would
    // only come back refused.
    bool number = false;
    const int group = index->text().toInt(&number);
    if (!Require(number && group >= 1 && group <= kMaxGroups, index,
                 QStringLiteral("The index should be 1 to %1.").arg(kMaxGroups)))
        return;
    // The groups come from the listed rows, so these checks are only as fresh as the last read.
    const std::vector<Group> groups = ListedGroups(*TableBinding);
    for (const Group& g : groups)
        if (!Require(g.Index != group, index, QStringLiteral("The Index must be different!")))
            return;
    if (!Require(!edit(ColMaster)->text().isEmpty(), edit(ColMaster),
                 QStringLiteral("The Port should not be empty.")))
        return;
    int master = 0;
    if (!masterPort(master))
        return;
    auto* type = qobject_cast<QComboBox*>(Control(ColType));
    if (!Require(type && type->currentIndex() >= 0, type, QStringLiteral("Please choose trunk type.")))
        return;
    for (const Group& g : groups)
        if (!Require(g.Master != master, edit(ColMaster),
                     QStringLiteral("The master port must be different!")))
            return;
    // 0 as the own index, because a new group has no row among those listed.
    if (membersValid(master, 0))
        TTableScreen::AddBtnClick();
}

void TPortTrunkForm::SetBtnClick() {
    if (!TableBinding || List()->SelectedRow() < 0 || !CheckReady(TableBinding))
        return;
    QLineEdit* index = edit(ColIndex);
    if (!Require(!index->text().isEmpty(), index, QStringLiteral("Please select trunk group.")))
        return;
    if (!Require(!edit(ColMaster)->text().isEmpty(), edit(ColMaster),
                 QStringLiteral("The Port Edit should not be empty")))
        return;
    int master = 0;
    if (!masterPort(master) || !membersValid(master, index->text().toInt()))
        return;
    // With no choice in ComboBox1, the state column is left as the editor holds it.
    if (ComboBox1->currentIndex() >= 0)
        SelectValue(ColState, ComboBox1->currentData().toInt());
    TTableScreen::SetBtnClick();
}

void TPortTrunkForm::DeleteBtnClick() {
    // Only a filled-in index is checked here. The base class carries out the delete.
    QLineEdit* index = edit(ColIndex);
    if (!Require(!index->text().isEmpty(), index, QStringLiteral("Please select trunk group.")))
        return;
    TTableScreen::DeleteBtnClick();
}
