/*
 * Builds the 802.1v protocol template screen on the generic table screen from a spec of
 * descriptors, editor rows and the columns Add sends. The table screen reads, lists and writes.
 * This file adds the checks that run before Add, keeps the row status combo on createAndGo
 * whenever no row is selected, and locks the key and group controls while a row is selected. The
 * constructor connects the post-read reset before the first read starts, so that read is covered
 * too.
 */
#include "screens/layer2/ProtocolVLANGroupForm.h"

#include "screens/layer2/Layer2Looks.h"
#include "snmp/AddressChecks.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The order matches the descriptor table below; the editor rows, spec and Control lookups name
// columns by these numbers.
enum GroupColumn { ColFrameType, ColValue, ColGroupId, ColRowStatus };

namespace FrameType {
enum : int32_t { Ethernet = 1, Rfc1042 = 2, Snap8021H = 3, SnapOther = 4, LlcOther = 5 };
}

constexpr OptionEntry kFrameTypeTexts[] = {
    {FrameType::Ethernet, "ethernet"},   {FrameType::Rfc1042, "rfc1042"},
    {FrameType::Snap8021H, "snap8021H"}, {FrameType::SnapOther, "snapOther"},
    {FrameType::LlcOther, "llcOther"},   {}};
const NxOptionList FrameTypeOptions(kFrameTypeTexts, OptIntegerValues);

// Only what this screen offers: keep a row, create one, remove one.
constexpr OptionEntry kRowStatusTexts[] = {{RowStatus::Active, "active"},
                                           {RowStatus::CreateAndGo, "createAndGo"},
                                           {RowStatus::Destroy, "destroy"},
                                           {}};
const NxOptionList GroupRowStatusOptions(kRowStatusTexts, OptIntegerValues);

// The instance of every column is the frame type and the protocol value.
constexpr VarDescriptor kDot1vProtocolGroupEntry[] = {
    {"1.3.6.1.2.1.17.7.1.5.1.1.1", "Template Frame Type", SynInteger, AccNotAccess, &FrameTypeOptions},
    {"1.3.6.1.2.1.17.7.1.5.1.1.2", "Template Protocol Value", SynOctetString, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.5.1.1.3", "Group ID", SynInteger, AccReadWrite},
    {"1.3.6.1.2.1.17.7.1.5.1.1.4", "Group Row Status", SynInteger, AccReadWrite, &GroupRowStatusOptions},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ColFrameType, .Label = "Template Frame Type", .Kind = EditorKind::Combo, .Name = "TypeComboBox"},
    {.Item = ColValue, .Label = "Template Protocol Value (hex)", .Format = "%h", .Name = "ValueEdit"},
    {.Item = ColGroupId, .Label = "Group ID (1-16)", .Format = "%i{n1x16l2}", .Name = "IDEdit"},
    {.Item = ColRowStatus, .Label = "Group Row Status", .Kind = EditorKind::Combo, .Name = "RowComboBox"},
};

// Add writes only group ID and row status; the frame type and protocol value reach the switch as
// the row's instance.
constexpr int kAddColumns[] = {ColGroupId, ColRowStatus};

// Two keys: the frame type and the protocol value together form each row's instance.
constexpr TableScreenSpec kSpec{.Caption = "Protocol VLAN Group",
                                .Table = kDot1vProtocolGroupEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 2,
                                .ListName = "ListView1",
                                .CountName = "Static",
                                .Editor = kEditor,
                                .StatusItem = ColRowStatus,
                                .AddColumns = kAddColumns,
                                .Status = StatusPlace::StatusBar,
                                .Width = 640,
                                .Height = 480};

// Octets of a protocol value: an Ethernet type or two SAPs; OUI and
// protocol ID for snapOther.
int ValueOctets(int32_t frameType) {
    // Example: snapOther takes 5 octets, typed as 10 hex digits; every other frame type takes 2
    // octets, typed as 4.
    return frameType == FrameType::SnapOther ? 5 : 2;
}

} // namespace

TProtocolVLANGroupForm::TProtocolVLANGroupForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    // Every read and write ends with an empty editor resting on createAndGo.
    connect(TableBinding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this] {
        // Only when nothing is selected; a read that keeps a selection leaves that row's shown
        // status alone.
        if (List()->SelectedRow() < 0)
            restOnCreate();
    });
    restOnCreate();
    FitColumnsAfterEachRead(this);
    StartFirstRead();
}

void TProtocolVLANGroupForm::restOnCreate() {
    SelectValue(ColRowStatus, RowStatus::CreateAndGo);
}

bool TProtocolVLANGroupForm::templateComplete() {
    auto* type = qobject_cast<QComboBox*>(Control(ColFrameType));
    auto* value = qobject_cast<QLineEdit*>(Control(ColValue));
    auto* id = qobject_cast<QLineEdit*>(Control(ColGroupId));
    auto* status = qobject_cast<QComboBox*>(Control(ColRowStatus));
    // A missing editor control ends the check as false without any message.
    if (!type || !value || !id || !status)
        return false;
    auto refuse = [this](QWidget* control, const char* text) {
        Dialogs::Info(this, QString::fromLatin1(text));
        // The focus goes only to an enabled control, because the key and group controls are
        // disabled while a row is selected.
        if (control->isEnabled())
            control->setFocus();
        return false;
    };
    if (type->currentIndex() < 0)
        return refuse(type, "Template Frame Type must be set.");
    if (value->text().isEmpty())
        return refuse(value, "Template Protocol Value must be set.");
    // The allowed length depends on the frame type, which is why the type is checked before the
    // value.
    const int32_t frameType = FrameTypeOptions.Value(type->currentIndex()).toInt();
    if (!IsHexOctets(value->text(), ValueOctets(frameType)))
        return refuse(value, frameType == FrameType::SnapOther
                                 ? "Template Protocol Value must be 10 hex digits for snapOther."
                                 : "Template Protocol Value must be 4 hex digits.");
    if (id->text().isEmpty())
        return refuse(id, "Group ID must be set.");
    // Any status but createAndGo is refused before sending, since Add creates the row with the
    // status it sends.
    if (GroupRowStatusOptions.Value(status->currentIndex()).toInt() != RowStatus::CreateAndGo) {
        Dialogs::Info(this, QStringLiteral("Group Row Status must be createAndGo."));
        status->setFocus();
        return false;
    }
    return true;
}

void TProtocolVLANGroupForm::AddBtnClick() {
    // The readiness check comes first, so no template message appears while the binding is not
    // ready.
    if (!CheckReady(TableBinding) || !templateComplete())
        return;
    TTableScreen::AddBtnClick();
}

void TProtocolVLANGroupForm::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    // A template's keys and group stay as they are; only its status may go.
    for (int item : {int(ColFrameType), int(ColValue), int(ColGroupId)})
        if (QWidget* control = Control(item))
            control->setEnabled(!selected);
    // Leaving a row puts the status back on createAndGo, ready for the next Add.
    if (!selected)
        restOnCreate();
}
