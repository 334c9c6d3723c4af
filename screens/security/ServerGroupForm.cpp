/*
 * Lists the authentication server groups and lets the operator add an empty group or delete one,
 * on top of the shared table screen. The descriptor and editor rows map each list row to numbered
 * items: the name, eight address and protocol pairs, and the status. The spec ties those items to
 * the list and the editor. After every read and every selection change the member controls are
 * disabled again, so only the name and status can be typed. Add and Delete check the typed name
 * and the row status before handing over to the base screen.
 */
#include "screens/security/ServerGroupForm.h"

#include "screens/security/AuthOptions.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Items: 0 the name, 1 + 2k the address and 2 + 2k the protocol of member
// k + 1, 17 the row status.
constexpr int kStatus = 17;

// Expands to the two descriptors of one member: its address, then its protocol. Both are
// read-only, and the protocol is shown through MemberProtocolOptions.
#define MEMBER(n, ipOid, protocolOid, ipLabel, protocolLabel)                                                \
    {ipOid, ipLabel, SynIpAddress, AccReadOnly}, {                                                           \
        protocolOid, protocolLabel, SynInteger, AccReadOnly, &MemberProtocolOptions                          \
    }

// The name has no OID and is marked not accessible; the spec gives the table one key item. The
// eight MEMBER expansions fill items 1 to 16. The row status comes next as item 17, the only
// writable item, which is the value of kStatus. The empty entry ends the table.
constexpr VarDescriptor kEntry[] = {
    {" ", "AAC Server Group Name", SynDisplayString, AccNotAccess},
    MEMBER(1, "1.3.6.1.4.1.32473.12.5.9.1.2", "1.3.6.1.4.1.32473.12.5.9.1.3", "AAC Server Group IP Address1",
           "AAC Server Group Auth Protocol1"),
    MEMBER(2, "1.3.6.1.4.1.32473.12.5.9.1.4", "1.3.6.1.4.1.32473.12.5.9.1.5", "AAC Server Group IP Address2",
           "AAC Server Group Auth Protocol2"),
    MEMBER(3, "1.3.6.1.4.1.32473.12.5.9.1.6", "1.3.6.1.4.1.32473.12.5.9.1.7", "AAC Server Group IP Address3",
           "AAC Server Group Auth Protocol3"),
    MEMBER(4, "1.3.6.1.4.1.32473.12.5.9.1.8", "1.3.6.1.4.1.32473.12.5.9.1.9", "AAC Server Group IP Address4",
           "AAC Server Group Auth Protocol4"),
    MEMBER(5, "1.3.6.1.4.1.32473.12.5.9.1.10", "1.3.6.1.4.1.32473.12.5.9.1.11",
           "AAC Server Group IP Address5", "AAC Server Group Auth Protocol5"),
    MEMBER(6, "1.3.6.1.4.1.32473.12.5.9.1.12", "1.3.6.1.4.1.32473.12.5.9.1.13", "AAC Server Group IPAddr6",
           "AAC Server Group AuthProtocol6"),
    MEMBER(7, "1.3.6.1.4.1.32473.12.5.9.1.14", "1.3.6.1.4.1.32473.12.5.9.1.15",
           "AAC Server Group IP Address7", "AAC Server Group Auth Protocol7"),
    MEMBER(8, "1.3.6.1.4.1.32473.12.5.9.1.16", "1.3.6.1.4.1.32473.12.5.9.1.17",
           "AAC Server Group IP Address8", "AAC Server Group Auth Protocol8"),
    {"1.3.6.1.4.1.32473.12.5.9.1.18", "AAC Server Group Row Status", SynInteger, AccReadWrite,
     &RowStatusOptions},
    {},
};
#undef MEMBER

// Member n gets its address at item 2n - 1 and its protocol combo at item 2n. For example, member
// 3 gets items 5 and 6, which is kEntry's 1 + 2k and 2 + 2k with k = n - 1.
#define MEMBER_ROWS(n)                                                                                       \
    {.Item = 2 * (n)-1, .Label = "IP Address" #n, .Format = "%s{l16}", .Name = "edtIP" #n}, {                \
        .Item = 2 * (n), .Label = "Auth Protocol" #n, .Kind = EditorKind::Combo, .Name = "cbxProt" #n        \
    }

// Each row names its own item, so the name and status can be listed ahead of the members here.
constexpr EditorRow kEditor[] = {
    {.Item = 0, .Label = "Server Group Name", .Format = "%s{l15}", .Name = "edtServerName"},
    {.Item = kStatus, .Label = "Row Status", .Kind = EditorKind::Combo, .Name = "cbxRowStatus"},
    MEMBER_ROWS(1),
    MEMBER_ROWS(2),
    MEMBER_ROWS(3),
    MEMBER_ROWS(4),
    MEMBER_ROWS(5),
    MEMBER_ROWS(6),
    MEMBER_ROWS(7),
    MEMBER_ROWS(8),
};
#undef MEMBER_ROWS

// A new group is its name alone; its members are added elsewhere.
constexpr int kAddColumns[] = {kStatus};

// StatusItem and AddColumns both point at item 17.
constexpr TableScreenSpec kSpec{.Caption = "Server Group Information",
                                .Table = kEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 1,
                                .ListName = "ListView1",
                                .CountName = "CountLabel",
                                .Editor = kEditor,
                                .StatusItem = kStatus,
                                .AddColumns = kAddColumns,
                                .Status = StatusPlace::Memo,
                                .Width = 820,
                                .Height = 680};

// Add and Delete both show this text and refuse an empty name.
constexpr const char* kNameMissing = "Server Group Name can not be null.";

} // namespace

// The handler disables the member controls again after every read. The direct call covers the time
// before the first read ends.
TServerGroupForm::TServerGroupForm(QWidget* parent, int portCount) : TTableScreen(parent, portCount, kSpec) {
    connect(TableBinding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this] { lockMembers(); });
    lockMembers();
    StartFirstRead();
}

// Names are compared exactly and case-sensitively: "radius" matches but "Radius" does not. Delete
// uses this to refuse the built-in groups.
bool TServerGroupForm::BuiltInGroup(const QString& name) {
    for (const char* g : {"tacacs", "xtacacs", "tacacs+", "tacacs-plus", "radius"})
        if (name == QLatin1String(g))
            return true;
    return false;
}

// Items 1 to 16 are the member addresses and protocols. Any item without a control is skipped.
void TServerGroupForm::lockMembers() {
    for (int item = 1; item < kStatus; ++item)
        if (QWidget* control = Control(item))
            control->setEnabled(false);
}

// Reads the name from the editor's line edit, so Add sees what was typed. It returns an empty
// string when item 0 has no line edit, which Add and Delete treat as a missing name.
QString TServerGroupForm::groupName() const {
    auto* name = qobject_cast<QLineEdit*>(Control(0));
    return name ? name->text() : QString();
}

void TServerGroupForm::AddBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    const QString name = groupName();
    if (name.isEmpty()) {
        Dialogs::Info(this, QString::fromLatin1(kNameMissing));
        return;
    }
    // Names must be unique. Column 0 of the list holds each row's name and is compared exactly, so
    // "grp" and "Grp" can both exist.
    for (int r = 0; r < List()->RowCount(); ++r)
        if (List()->Text(r, 0) == name) {
            Dialogs::Info(
                this,
                QStringLiteral("Has already a record with the same Server Group Name. Please change it."));
            return;
        }
    // With no status chosen, createAndGo is selected for the operator. Any other choice, or a
    // missing combo, stops the Add.
    auto* status = qobject_cast<QComboBox*>(Control(kStatus));
    if (status && status->currentIndex() < 0)
        SelectValue(kStatus, RowStatus::CreateAndGo);
    if (!status || RowStatusOptions.Number(status->currentIndex()) != RowStatus::CreateAndGo) {
        Dialogs::Info(this, QStringLiteral("RowState must be createAndGo."));
        return;
    }
    // The base Add writes the spec's AddColumns.
    TTableScreen::AddBtnClick();
}

void TServerGroupForm::DeleteBtnClick() {
    if (!TableBinding || List()->SelectedRow() < 0)
        return;
    // The name comes from the editor control that the selection fills. Built-in groups are refused
    // before the base delete runs.
    const QString name = groupName();
    if (name.isEmpty()) {
        Dialogs::Info(this, QString::fromLatin1(kNameMissing));
        return;
    }
    if (BuiltInGroup(name)) {
        Dialogs::Info(this, QStringLiteral("Default Server Group can not be deleted."));
        return;
    }
    TTableScreen::DeleteBtnClick();
}

// While a row is selected its name cannot be edited, since the name identifies the row. Clearing
// the selection unlocks it for a new group. The members stay locked either way.
void TServerGroupForm::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    if (QWidget* name = Control(0))
        name->setEnabled(!selected);
    lockMembers();
}
