/*
 * Builds the MBA control screen: a global state, method and password editor, plus an access VLAN
 * name and a grid of member-port boxes. Hidden helper bindings hold the VLAN delete action, the
 * name as the switch holds it, and the guest VLAN's ports. Reads run as a chain in m_readOrder:
 * each binding's RefreshEnded starts the next, and the global binding comes last through
 * StartRefresh. Set writes the VLAN first and the global values only when that succeeded. Delete
 * writes the delete state. Every write ends by reading the whole chain again.
 */
#include "screens/system/MBAControlForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/ValueOctets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Item numbers are positions in kGlobal; the next enum's numbers are positions in kVlan.
enum GlobalItem { ItemState, ItemMethod, ItemPassword };
enum VlanItem { ItemName, ItemPorts };

constexpr OptionEntry kState[] = {{1, "disabled"}, {2, "enabled"}, {}};
const NxOptionList MbaStateOptions(kState, OptIntegerValues);
constexpr OptionEntry kMethod[] = {{1, "local"}, {2, "radius"}, {}};
const NxOptionList MbaMethodOptions(kMethod, OptIntegerValues);

constexpr VarDescriptor kGlobal[] = {
    {"1.3.6.1.4.1.32473.12.35.1.1", "State", SynInteger, AccReadWrite, &MbaStateOptions},
    {"1.3.6.1.4.1.32473.12.35.1.2", "Method", SynInteger, AccReadWrite, &MbaMethodOptions},
    {"1.3.6.1.4.1.32473.12.35.1.3", "Auth PassWord", SynDisplayString, AccReadWrite},
    {},
};
constexpr VarDescriptor kVlan[] = {
    {"1.3.6.1.4.1.32473.12.35.1.4", "VLAN Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.35.1.5", "Member Ports", SynBitString, AccReadWrite},
    {},
};
constexpr VarDescriptor kDelete[] = {
    {"1.3.6.1.4.1.32473.12.35.1.7", "VLAN Name Delete State", SynInteger, AccReadWrite, &NoneStartOptions},
    {},
};
// The same OID as the VLAN name in kVlan, read on its own into a hidden edit so SetBtnClick can
// compare the name the switch holds with the one typed.
constexpr VarDescriptor kCurrentName[] = {
    {"1.3.6.1.4.1.32473.12.35.1.4", "VLAN Name", SynDisplayString, AccReadWrite},
    {},
};
constexpr VarDescriptor kGuestPorts[] = {
    {"1.3.6.1.4.1.32473.12.30.1.2", "Guest VLAN Port", SynBitString, AccReadWrite},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ItemState, .Label = "State", .Kind = EditorKind::Combo, .Name = "Cbox_State"},
    {.Item = ItemMethod, .Label = "Method", .Kind = EditorKind::Combo, .Name = "Cbox_Method"},
    {.Item = ItemPassword, .Label = "Password", .Kind = EditorKind::Secret, .Name = "edtPassWord"},
};

constexpr int kGlobalColumns[] = {ItemState, ItemMethod, ItemPassword};

constexpr ScalarScreenSpec kSpec{.Caption = "MBA Control",
                                 .Table = kGlobal,
                                 .Editor = kEditor,
                                 .SetColumns = kGlobalColumns,
                                 .Status = StatusPlace::StatusBar,
                                 .Width = 700,
                                 .Height = 420};

// 64 boxes make 8 octets of the member-ports bit string.
constexpr int kPortBoxes = 64;
constexpr int kTimeOut = 300; // hundredths of a second

// The VLAN's member ports: a list shorter than the boxes reads as "those
// ports clear".
class MemberPortsBinding : public NxSNMPRequest2Edits {
public:
    using NxSNMPRequest2Edits::NxSNMPRequest2Edits;
    void ShowRow() override {
        NxSNMPVarItem& ports = Request.VarList.Item(ItemPorts);
        // Values beginning with '(' are left untouched and shown as they are.
        if (!ports.Value.startsWith(QLatin1Char('('))) {
            QByteArray list = ValueTextToOctets(ports.Syntax, ports.Value);
            // A short list is padded with zero octets. A 2-octet list gains 6 zero octets to reach
            // 8, so the boxes past its end show clear.
            if (list.size() < kPortBoxes / 8) {
                list.append(QByteArray(kPortBoxes / 8 - list.size(), '\0'));
                ports.Value = OctetsToValueText(ports.Syntax, list);
            }
        }
        NxSNMPRequest2Edits::ShowRow();
    }
};

} // namespace

TMBAControlForm::TMBAControlForm(QWidget* parent, int portCount)
    : TScalarScreen(parent, portCount, kSpec), m_portCount(portCount) {
    setWindowTitle(QStringLiteral("MBA Control"));
    // 300 hundredths is a three-second timeout for the global binding; the helpers get the same
    // value below.
    Binding->Request.TimeOut = kTimeOut;

    // The access VLAN: its name and member ports.
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtName"));
    AddEditorWidget("VLAN Name", m_name);
    auto* group = new QGroupBox(QStringLiteral("Port"), this);
    group->setObjectName(QStringLiteral("GroupBoxPort"));
    auto* groupLayout = new QVBoxLayout(group);
    auto* scroll = new QScrollArea(group);
    groupLayout->addWidget(scroll);
    m_ports = new TStackingPortUitForm(scroll);
    m_ports->AddUnit(QStringLiteral("Unit1"), 1, kPortBoxes, 12);
    m_ports->ShowUnit(QStringLiteral("1"), QString::fromLatin1(kModelName), 1, portCount, 12);
    group->setMinimumHeight(150);
    // The port group goes at position 1 of the screen's vertical layout with stretch 1. If the
    // layout is not a QVBoxLayout, the group is not placed.
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout()))
        layout->insertWidget(1, group, 1);

    auto vlan = std::make_unique<MemberPortsBinding>(this);
    vlan->Request.VarList.Assign(NxSNMPVarList(kVlan, SVT_SV, 0));
    // The unique_ptr is moved in, so the screen holds the custom binding from here on.
    m_vlan = AdoptBinding(std::move(vlan));
    m_vlan->BindFormatted(ItemName, QStringLiteral("%s{l32}"), m_name);
    m_vlan->BindBitCheckBoxes(ItemPorts, PortPositions(kPortBoxes), m_ports->PortCheckBoxes);

    // Hidden helpers: the delete action, the name as the switch holds it and
    // the guest VLAN's ports.
    m_deleteState = new QComboBox(this);
    m_deleteState->setObjectName(QStringLiteral("cbxDel"));
    m_deleteState->hide();
    m_delete = NewBinding(kDelete, SVT_SV, 0);
    m_delete->BindControl(0, m_deleteState);
    m_nameOnSwitch = new QLineEdit(this);
    m_nameOnSwitch->setObjectName(QStringLiteral("Edit1"));
    m_nameOnSwitch->hide();
    m_currentName = NewBinding(kCurrentName, SVT_SV, 0);
    m_currentName->BindFormatted(0, QStringLiteral("%s"), m_nameOnSwitch);
    m_guestText = new QLineEdit(this);
    m_guestText->setObjectName(QStringLiteral("Dot1GustVLANPort"));
    m_guestText->hide();
    m_guestPorts = NewBinding(kGuestPorts, SVT_SV, 0);
    m_guestPorts->BindFormatted(0, QStringLiteral("%s"), m_guestText);

    // Each helper binding gets the same timeout and is attached to the screen's status.
    for (NxSNMPRequest2Edits* b :
         {m_vlan.data(), m_delete.data(), m_currentName.data(), m_guestPorts.data()}) {
        b->Request.TimeOut = kTimeOut;
        AttachStatus(*b, false);
    }
    // Read one after the other; the global group last, whose end makes the
    // screen usable again.
    m_readOrder = {m_currentName, m_vlan, m_delete, m_guestPorts, Binding};
    // Only the first four entries get a handler. The last, the global binding, ends the chain
    // inside refreshChain. A handler moves on to i + 1 only while m_reading is set, so a lone
    // refresh of one binding does not cascade.
    for (size_t i = 0; i + 1 < m_readOrder.size(); ++i)
        connect(m_readOrder[i].data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this, i] {
            // The guest ports are applied to the boxes as soon as their read ends, before the
            // chain goes on.
            if (m_readOrder[i] == m_guestPorts)
                showGuestPorts();
            if (m_reading)
                refreshChain(i + 1);
        });

    auto* del = new QPushButton(QStringLiteral("Delete"), this);
    del->setObjectName(QStringLiteral("DeleteBtn"));
    del->setAutoDefault(false);
    connect(del, &QPushButton::clicked, this, &TMBAControlForm::DeleteBtnClick);
    // Puts Delete just after Set inside whichever horizontal layout holds SetBtn. If none is
    // found, the button is not placed.
    if (auto* set = findChild<QPushButton*>(QStringLiteral("SetBtn")))
        if (auto* row = set->parentWidget()->layout())
            for (int i = 0; i < row->count(); ++i)
                if (auto* inner = qobject_cast<QHBoxLayout*>(row->itemAt(i)->layout()))
                    if (inner->indexOf(set) >= 0)
                        inner->insertWidget(inner->indexOf(set) + 1, del);

    // The first read goes through the whole chain, starting with the name as the switch holds it.
    RunCycle(*Binding, [this] { refreshAll(); });
}

TMBAControlForm::~TMBAControlForm() {
    ReleaseBindings(); // the bindings refer to this screen's controls
}

void TMBAControlForm::refreshAll() {
    // The flag lets each RefreshEnded handler continue the chain; it is cleared when the global
    // binding is reached or a send fails.
    m_reading = true;
    refreshChain(0);
}

void TMBAControlForm::refreshChain(size_t from) {
    if (from >= m_readOrder.size())
        return;
    NxSNMPRequest2Edits* b = m_readOrder[from];
    if (!b)
        return;
    // The global binding is read through StartRefresh. m_reading is cleared first because this is
    // the end of the chain.
    if (b == Binding) {
        m_reading = false;
        StartRefresh(*b);
        return;
    }
    b->Request.Active = true;
    // A failure to send ends the round here; the screen is usable again.
    if (!Guarded(*b, [b] { b->Refresh(); })) {
        m_reading = false;
        // Marking the data complete lets Refresh, Set and Delete be accepted again even though the
        // round stopped early.
        DataComplete = true;
    }
}

void TMBAControlForm::showGuestPorts() {
    if (!m_ports)
        return;
    // Ports that left the guest VLAN may be members again.
    for (int i = 0; i < m_portCount && i < m_ports->PortCheckBoxes.size(); ++i)
        m_ports->PortCheckBoxes[i]->setEnabled(true);
    const QString guests = m_guestText->text();
    // An empty value, or one beginning with '(', leaves every port box enabled.
    if (!guests.isEmpty() && !guests.startsWith(QLatin1Char('(')))
        m_ports->DisablePorts(guests);
}

void TMBAControlForm::RefreshBtnClick() {
    if (!DataComplete || !Idle())
        return;
    // The password edit is emptied before each round of reads.
    if (auto* password = findChild<QLineEdit*>(QStringLiteral("edtPassWord")))
        password->clear();
    RunCycle(*Binding, [this] { refreshAll(); });
}

void TMBAControlForm::SetBtnClick() {
    if (!CheckReady(Binding) || !m_vlan || Busy(*m_vlan))
        return;
    // An unchanged name is not written again: the ports go alone.
    const bool sameName = !m_nameOnSwitch->text().isEmpty() && m_nameOnSwitch->text() == m_name->text();
    std::vector<int> vlanColumns =
        sameName ? std::vector<int>{ItemPorts} : std::vector<int>{ItemName, ItemPorts};
    RunCycle(*Binding, [this, &vlanColumns] {
        WriteChain(*m_vlan, {vlanColumns}, [this](bool ok) {
            if (!ok || !Binding) { // the global values wait for a VLAN the switch took
                Guarded(*Binding, [this] { refreshAll(); });
                return;
            }
            auto* password = findChild<QLineEdit*>(QStringLiteral("edtPassWord"));
            std::vector<int> global{ItemState, ItemMethod};
            // A blank password field is not sent, so the global write then carries only the state
            // and the method.
            if (password && !password->text().isEmpty())
                global.push_back(ItemPassword);
            Guarded(*Binding, [this, &global, password] {
                WriteChain(*Binding, {global}, [this, password](bool) {
                    // The password edit is emptied after the global write, whatever its outcome,
                    // and then the whole chain is read again.
                    if (password)
                        password->clear();
                    Guarded(*Binding, [this] { refreshAll(); });
                });
            });
        });
    });
}

void TMBAControlForm::DeleteBtnClick() {
    if (!CheckReady(Binding) || !m_delete || Busy(*m_delete))
        return;
    // The hidden combo is set to the option whose value text is "2" before its single column is
    // written.
    m_deleteState->setCurrentIndex(NoneStartOptions.FindValue(QStringLiteral("2")));
    RunCycle(*Binding, [this] {
        WriteChain(*m_delete, {{0}}, [this](bool) { Guarded(*Binding, [this] { refreshAll(); }); });
    });
}

void TMBAControlForm::FormClose() {
    // Empties the read chain and the port grid's box and sheet lists before the base class closes
    // the screen.
    m_readOrder.clear();
    if (m_ports) {
        m_ports->PortCheckBoxes.clear();
        m_ports->UnitSheets.clear();
    }
    TScalarScreen::FormClose();
}
