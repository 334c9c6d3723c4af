/*
 * Builds the guest VLAN screen on the scalar screen. The main binding reads and writes the name
 * and the port list. Three single-value bindings fill hidden controls: the name as last read, the
 * delete action, and the ports of the MAC-based access guest VLAN. Refresh, Set and Delete each
 * run one cycle on a binding and then start reads on all four bindings through readAll. Whenever
 * the main read or the MAC-port read ends, keepMacAuthPorts re-enables the port boxes and disables
 * the listed ones, so whichever read ends last decides.
 */
#include "screens/layer2/GuestVlanForm.h"

#include "screens/layer2/StackingPortUitForm.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

enum GuestItem { ItemName, ItemPorts };

// Both columns are written together by Set (kSetColumns), except that the name is dropped when it
// is unchanged.
constexpr VarDescriptor kGuestVlan[] = {
    {"1.3.6.1.4.1.32473.12.30.1.1", "Guest VLAN Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.30.1.2", "Guest VLAN Port", SynBitList, AccReadWrite},
    {},
};
// The same name column, read on its own into hidden Edit1 so that Set can compare the typed name
// with the switch's.
constexpr VarDescriptor kGuestName[] = {
    {"1.3.6.1.4.1.32473.12.30.1.1", "Guest VLAN Name", SynDisplayString, AccReadWrite},
    {},
};
// DelBtnClick writes this column alone, as the start action of NoneStartOptions.
constexpr VarDescriptor kGuestDelete[] = {
    {"1.3.6.1.4.1.32473.12.30.1.3", "Guest VLAN Delete State", SynInteger, AccReadWrite, &NoneStartOptions},
    {},
};
// Member ports of another table, only read; their boxes in the port selector are disabled.
constexpr VarDescriptor kMacAuthPorts[] = {
    {"1.3.6.1.4.1.32473.12.35.1.5", "Member Ports", SynBitString, AccReadOnly},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ItemName, .Label = "Guest VLAN Name", .Name = "edtName"},
    {.Item = ItemPorts, .Label = "Port", .Kind = EditorKind::PortList, .Name = "gbStackingPort"},
};

constexpr int kSetColumns[] = {ItemName, ItemPorts};

constexpr ScalarScreenSpec kSpec{.Caption = "Guest VLAN",
                                 .Table = kGuestVlan,
                                 .Editor = kEditor,
                                 .PortListBits = 64,
                                 .SetColumns = kSetColumns,
                                 .Status = StatusPlace::StatusBar,
                                 .Width = 640,
                                 .Height = 320};

} // namespace

// The hidden controls are created first because the bindings made further down bind to them.
TGuestVlanForm::TGuestVlanForm(QWidget* parent, int portCount)
    : TScalarScreen(parent, portCount, kSpec), m_portCount(portCount) {
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    cbxDel = new QComboBox(this);
    cbxDel->setObjectName(QStringLiteral("cbxDel"));
    MBAGuestVLANPort = new QLineEdit(this);
    MBAGuestVLANPort->setObjectName(QStringLiteral("MBAGuestVLANPort"));
    for (QWidget* hidden : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(cbxDel),
                            static_cast<QWidget*>(MBAGuestVLANPort)})
        hidden->hide();

    // "Delete" beside "Set".
    auto* del = new QPushButton(QStringLiteral("Delete"), this);
    del->setObjectName(QStringLiteral("DelBtn"));
    del->setAutoDefault(false);
    connect(del, &QPushButton::clicked, this, &TGuestVlanForm::DelBtnClick);
    // Delete is inserted right after Set in any horizontal layout that holds Set.
    auto* set = findChild<QPushButton*>(QStringLiteral("SetBtn"));
    for (QHBoxLayout* row : findChildren<QHBoxLayout*>())
        if (const int at = row->indexOf(set); at >= 0)
            row->insertWidget(at + 1, del);

    // The MAC-based access ports are kept out whichever read ends last.
    connect(Binding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, &TGuestVlanForm::keepMacAuthPorts);
    // The main read starts before the three extra bindings exist; their reads start at the end of
    // the constructor through read().
    StartFirstRead();

    GuestNameBinding = NewBinding(kGuestName, SVT_SV, 0);
    GuestDeleteBinding = NewBinding(kGuestDelete, SVT_SV, 0);
    MacAuthPortsBinding = NewBinding(kMacAuthPorts, SVT_SV, 0);
    for (NxSNMPRequest2Edits* binding :
         {GuestNameBinding.data(), GuestDeleteBinding.data(), MacAuthPortsBinding.data()})
        AttachStatus(*binding, false);
    connect(MacAuthPortsBinding.data(), &NxSNMPRequest2Controls::RefreshEnded, this,
            &TGuestVlanForm::keepMacAuthPorts);
    Guarded(*GuestNameBinding, [this] { GuestNameBinding->BindFormatted(0, QStringLiteral("%s"), Edit1); });
    Guarded(*GuestDeleteBinding, [this] { GuestDeleteBinding->BindControl(0, cbxDel); });
    Guarded(*MacAuthPortsBinding,
            [this] { MacAuthPortsBinding->BindFormatted(0, QStringLiteral("%s"), MBAGuestVLANPort); });
    for (NxSNMPRequest2Edits* binding :
         {GuestNameBinding.data(), GuestDeleteBinding.data(), MacAuthPortsBinding.data()})
        read(binding);
}

// Null when the ports control is not a TStackingPortUitForm.
TStackingPortUitForm* TGuestVlanForm::ports() const {
    return qobject_cast<TStackingPortUitForm*>(Control(ItemPorts));
}

// A null pointer, such as a binding already gone, is ignored. The request is made active again,
// and a refresh starts only when the binding is idle, so a running read is not restarted.
void TGuestVlanForm::read(NxSNMPRequest2Edits* binding) {
    if (!binding)
        return;
    binding->Request.Active = true;
    if (!Busy(*binding))
        Guarded(*binding, [binding] { binding->Refresh(); });
}

// Runs after each main read and after each MAC-port read, so the boxes match whichever of the two
// ended last.
void TGuestVlanForm::keepMacAuthPorts() {
    TStackingPortUitForm* selector = ports();
    if (!selector)
        return;
    // A port the MAC-based guest VLAN gave back is the operator's again.
    for (int i = 0; i < m_portCount && i < selector->PortCheckBoxes.size(); ++i)
        selector->PortCheckBoxes[i]->setEnabled(true);
    // Text starting with "(" means no value was read; then every box stays enabled.
    const QString members = MBAGuestVLANPort->text();
    if (!members.startsWith(QLatin1Char('('))) // "(NOTDONE)", "(NULL)": nothing read
        selector->DisablePorts(members);
}

// Restarts the main read and starts each extra binding only if it is idle.
void TGuestVlanForm::readAll() {
    StartRefresh(*Binding);
    read(GuestNameBinding);
    read(GuestDeleteBinding);
    read(MacAuthPortsBinding);
}

void TGuestVlanForm::RefreshBtnClick() {
    if (!CheckAllReady(Binding))
        return;
    RunCycle(*Binding, [this] { readAll(); });
}

// Example: last read "guest" and the field still "guest" sends the ports only; "guest2" sends
// both. An empty Edit1 (nothing read) always sends the name.
void TGuestVlanForm::SetBtnClick() {
    if (!CheckAllReady(Binding))
        return;
    auto* name = qobject_cast<QLineEdit*>(Control(ItemName));
    // The name goes only when the operator changed it from what was read.
    const bool nameKept = name && !Edit1->text().isEmpty() && Edit1->text() == name->text();
    // The chain then reads everything again whether or not the write succeeded, since the bool is
    // ignored.
    Pdu columns = nameKept ? Pdu{ItemPorts} : Pdu{ItemName, ItemPorts};
    RunCycle(*Binding, [this, &columns] {
        WriteChain(*Binding, {columns}, [this](bool) { Guarded(*Binding, [this] { readAll(); }); });
    });
}

// The hidden combo is set to the start value, so the delete binding's item 0 writes start.
// Afterwards everything is read again if the main binding still exists.
void TGuestVlanForm::DelBtnClick() {
    if (!CheckAllReady(Binding) || !GuestDeleteBinding)
        return;
    cbxDel->setCurrentIndex(NoneStartOptions.FindValue(QString::number(OneShotAction::Start)));
    RunCycle(*GuestDeleteBinding, [this] {
        WriteChain(*GuestDeleteBinding, {{0}}, [this](bool) {
            if (Binding)
                Guarded(*Binding, [this] { readAll(); });
        });
    });
}
