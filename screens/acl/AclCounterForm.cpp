/*
 * Describes the ACL counter table as data and hands it to the table-screen kit, which builds the
 * list, the editor grid and the buttons from the spec. The constructor only has to start the first
 * read.
 */
#include "screens/acl/AclCounterForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/Syntax.h"
#include "views/ListView.h"

namespace {

// Items of the counter rows; the instance is the rule's profile ID and
// access ID.
enum CounterColumn { ColProfile, ColAccess, ColState, ColTotal, ColGreen, ColYellow, ColRed };

// There is one descriptor per CounterColumn, in the same order, and an empty entry ends the table.
// The two ID entries are not accessible, so they are filled from the row's instance (KeyCount 2)
// and are not read as columns of their own.
constexpr VarDescriptor kSwAclCounterEntry[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {" ", "Access ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.9.3.8.1.3", "Counter State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.3.8.1.4", "Total Counter", SynCounter64, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.9.3.8.1.5", "Green Counter", SynCounter64, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.9.3.8.1.6", "Yellow Counter", SynCounter64, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.9.3.8.1.7", "Red Counter", SynCounter64, AccReadOnly},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ColProfile, .Label = "Profile ID", .Format = "%i{n1x255l3}", .Name = "ProfileIDEdit"},
    {.Item = ColAccess, .Label = "Access ID", .Format = "%i{n0x65535l5}", .Name = "AccessIDEdit"},
    {.Item = ColState, .Label = "Counter State", .Kind = EditorKind::Combo, .Name = "StateCBX"},
};

// Set writes only the counting state. AddColumns is left empty, so the kit offers no Add.
constexpr int kSetColumns[] = {ColState};
// The IDs fill their edits when a row is selected but stay locked, because the instance names the
// rule.
constexpr int kIds[] = {ColProfile, ColAccess};

constexpr TableScreenSpec kSpec{.Caption = "ACL Counter  Form",
                                .Table = kSwAclCounterEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 2,
                                .ListName = "lvCounter",
                                .CountName = "lblCount",
                                .Editor = kEditor,
                                .SetColumns = kSetColumns,
                                .ShownOnly = kIds,
                                .Status = StatusPlace::StatusBar,
                                .Width = 780,
                                .Height = 480};

} // namespace

// The whole spec is given to the base before the body runs, so the list and binding exist when the
// first read starts.
TACLCounterForm::TACLCounterForm(QWidget* parent, int portCount) : TTableScreen(parent, portCount, kSpec) {
    StartFirstRead();
}
