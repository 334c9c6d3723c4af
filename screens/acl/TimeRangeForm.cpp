/*
 * Builds the time-range screen on the generic table screen from static tables: the column
 * descriptors, the editor rows, the columns Add and Edit send, and the layout spec. The
 * constructor starts the first read. Each button override checks first and then calls the base
 * action. Add forces the status combo to createAndGo and refuses while the week days or times are
 * empty. Edit needs a selected row and filled fields, and Delete needs a selected row. Selecting a
 * row disables the name and status controls, and Edit and Delete enable them again after the base
 * action has run.
 */
#include "screens/acl/TimeRangeForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Items of the time-range rows; the instance of every column is the name.
enum TimeRangeColumn { ColName, ColWeekDays, ColStart, ColEnd, ColStatus };

// The name row has a blank OID and is not accessible, so it is never read as a column of its own.
// It reaches the list only as the instance of the other columns.
constexpr VarDescriptor kSwTimeRangeEntry[] = {
    {" ", "Time Range Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.50.3.1.1.2", "Time Range  Week Days", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.50.3.1.1.3", "Time Range Start Time", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.50.3.1.1.4", "Time Range End Time", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.50.3.1.1.5", "Time Range Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ColName, .Label = "Name", .Name = "edtName"},
    {.Item = ColWeekDays, .Label = "Week Days (Example Mon,Thu)", .Name = "edtweekdays"},
    {.Item = ColStart, .Label = "Daily Start Time (hh:mm:ss)", .Name = "edtStart"},
    {.Item = ColEnd, .Label = "Daily End Time (hh:mm:ss)", .Name = "edtEnd"},
    {.Item = ColStatus, .Label = "Status", .Kind = EditorKind::Combo, .Name = "cbxStatus"},
};

// A range is created whole; afterwards only its days and times change.
constexpr int kAddColumns[] = {ColWeekDays, ColStart, ColEnd, ColStatus};
// Status is left out here, so Edit can never send a row-status value and cannot destroy or
// re-create a range.
constexpr int kSetColumns[] = {ColWeekDays, ColStart, ColEnd};

constexpr TableScreenSpec kSpec{.Caption = "Time Range Form",
                                .Table = kSwTimeRangeEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 1,
                                .ListName = "lvTimeRange",
                                .CountName = "lblCount",
                                .Editor = kEditor,
                                .StatusItem = ColStatus,
                                .AddColumns = kAddColumns,
                                .SetColumns = kSetColumns,
                                .Status = StatusPlace::StatusBar,
                                .Buttons = {.Refresh = "btnGet",
                                            .Set = "btnSet",
                                            .Add = "btnAdd",
                                            .Delete = "btnDelete",
                                            .SetCaption = "Edit"},
                                .Width = 800,
                                .Height = 520};

} // namespace

TTimeRangeForm::TTimeRangeForm(QWidget* parent, int portCount) : TTableScreen(parent, portCount, kSpec) {
    StartFirstRead();
}

// Checks week days, start and end in that order and stops at the first empty one, so the operator
// gets one message and the focus lands on that edit. A control that is not a QLineEdit is skipped
// and counts as filled.
bool TTimeRangeForm::fieldsFilled() {
    struct Needed {
        int item;
        const char* text;
    };
    static constexpr Needed kNeeded[] = {{ColWeekDays, "Please input the weekdays"},
                                         {ColStart, "Please select the daily start time"},
                                         {ColEnd, "Please select the daily end time"}};
    for (const Needed& n : kNeeded) {
        auto* edit = qobject_cast<QLineEdit*>(Control(n.item));
        if (edit && edit->text().isEmpty()) {
            Dialogs::Info(this, QString::fromLatin1(n.text));
            edit->setFocus();
            return false;
        }
    }
    return true;
}

// Only the name and status controls are touched; an item without a control is skipped.
void TTimeRangeForm::lockKey(bool locked) {
    for (int item : {int(ColName), int(ColStatus)})
        if (QWidget* control = Control(item))
            control->setEnabled(!locked);
}

void TTimeRangeForm::AddBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    // The combo is set before the fields are checked, so it shows createAndGo even when the add is
    // refused for an empty field.
    SelectValue(ColStatus, RowStatus::CreateAndGo);
    if (fieldsFilled())
        TTableScreen::AddBtnClick();
}

void TTimeRangeForm::SetBtnClick() {
    // The field check comes last, so its message appears only when a row is selected and the
    // binding is ready, that is, when a write could actually go out.
    if (!TableBinding || List()->SelectedRow() < 0 || !CheckReady(TableBinding) || !fieldsFilled())
        return;
    TTableScreen::SetBtnClick();
    // The key controls are enabled again after the base write, whatever selection remains.
    lockKey(false);
}

void TTimeRangeForm::DeleteBtnClick() {
    if (!TableBinding || List()->SelectedRow() < 0)
        return;
    TTableScreen::DeleteBtnClick();
    lockKey(false);
}

// The base handles the selection first; a deselection (selected false) enables the name and status
// again.
void TTimeRangeForm::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    lockKey(selected);
}
