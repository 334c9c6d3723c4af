/*
 * Sends add or delete instructions for a server in a server group through a table screen whose
 * list goes unused. The group name, address and protocol are typed or chosen in the editor as the
 * three keys, and the operation column is the only one written. The constructor hides the list,
 * its counter and the read buttons and enables Set. Set checks each field in turn before a single
 * write.
 */
#include "screens/security/AAASrvCtrlForm.h"

#include "screens/security/AuthOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

enum ControlColumn { ColGroup, ColIp, ColProtocol, ColOperate };

constexpr OptionEntry kOperate[] = {{1, "add"}, {2, "delete"}, {}};
const NxOptionList OperateOptions(kOperate, OptIntegerValues);

// Only the last row is read-write; the first three are the keys that KeyCount 3 counts.
constexpr VarDescriptor kEntry[] = {
    {" ", "AAC Control Server Group Name", SynDisplayString, AccNotAccess},
    {" ", "AAC Control Server IP Address", SynIpAddress, AccNotAccess},
    {" ", "AAC Control Server Auth Protocol", SynInteger, AccNotAccess, &ServerProtocolOptions},
    {"1.3.6.1.4.1.32473.12.5.12.1.4", "AAC Control Server Row State", SynInteger, AccReadWrite,
     &OperateOptions},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ColGroup, .Label = "Server Group Name", .Format = "%s{l15}", .Name = "edtSrvGrpName"},
    {.Item = ColIp, .Label = "Server IP Address", .Format = "%s{l16}", .Name = "edtSrvIP"},
    {.Item = ColProtocol,
     .Label = "Server Authentication Protocol",
     .Kind = EditorKind::Combo,
     .Name = "cbxAuthPtcl"},
    {.Item = ColOperate, .Label = "Operate", .Kind = EditorKind::Combo, .Name = "cbxOper"},
};

constexpr int kSetColumns[] = {ColOperate};

constexpr TableScreenSpec kSpec{.Caption = "Server Control Form",
                                .Table = kEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 3,
                                .ListName = "ListView1",
                                .CountName = "CountLabel",
                                .Editor = kEditor,
                                .SetColumns = kSetColumns,
                                .Status = StatusPlace::StatusBar,
                                .Width = 600,
                                .Height = 200};

} // namespace

TAAASrvCtrlForm::TAAASrvCtrlForm(QWidget* parent, int portCount) : TTableScreen(parent, portCount, kSpec) {
    // The table keeps no rows: the list, its counter and the read buttons
    // have nothing to show.
    List()->hide();
    // Hides the counter by its object name and one more label found by its text, searching all
    // child labels.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->objectName() == QLatin1String(kSpec.CountName) ||
            label->text() == QLatin1String("Samples"))
            label->hide();
    for (const char* name : {"RefreshBtn", "btnStop"})
        if (QPushButton* b = Button(name))
            b->hide();
    StartFirstRead();
    // Set is enabled here because, with the list hidden, no row selection will enable it.
    Button(kSpec.Buttons.Set)->setEnabled(true);
}

void TAAASrvCtrlForm::SetBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    struct Needed {
        int item;
        const char* text;
    };
    // The checks run in the editor's order, so the first empty field is the one reported and
    // focused.
    static constexpr Needed kNeeded[] = {{ColGroup, "Please input Server Group Name."},
                                         {ColIp, "Please input Server IP Address."},
                                         {ColProtocol, "Please choose Server Authentication Protocol."},
                                         {ColOperate, "Please choose Operate."}};
    for (const Needed& n : kNeeded) {
        QWidget* control = Control(n.item);
        const auto* edit = qobject_cast<QLineEdit*>(control);
        const auto* combo = qobject_cast<QComboBox*>(control);
        // An edit counts as empty when it has no text, and a combo when it has no current entry
        // (index -1); other controls always pass.
        if ((edit && edit->text().isEmpty()) || (combo && combo->currentIndex() < 0)) {
            Dialogs::Info(this, QString::fromLatin1(n.text));
            control->setFocus();
            return;
        }
    }
    // The instruction stays in the editor for the next one.
    RunCycle(*TableBinding, [this] {
        // Writes the operation column alone as one PDU; the callback ignores the result and,
        // either way, marks the data complete and re-enables Set for the next instruction.
        WriteChain(*TableBinding, {{ColOperate}}, [this](bool) {
            DataComplete = true;
            if (QPushButton* set = Button(Spec().Buttons.Set))
                set->setEnabled(true);
        });
    });
}

void TAAASrvCtrlForm::RowSelected(int row, bool selected) {
    // Set is re-enabled on any selection change, whether a row was selected or deselected.
    TTableScreen::RowSelected(row, selected);
    if (QPushButton* set = Button(Spec().Buttons.Set))
        set->setEnabled(true);
}
