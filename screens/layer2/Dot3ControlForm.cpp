/*
 * Sets up the MAC-control screen on the shared port screen. The table reads each port's
 * supported-function list, and the counter table holds the one unknown-opcode counter, named in
 * the constructor. A pause check box that cannot be toggled shows the first bit of the function
 * list.
 */
#include "screens/layer2/Dot3ControlForm.h"

#include "snmp/Syntax.h"

#include <QCheckBox>

namespace {

constexpr VarDescriptor kDot3Control[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.10.7.9.1.1", "Function Supported", SynBitList, AccReadOnly},
    {},
};

constexpr VarDescriptor kDot3ControlCounters[] = {
    {"1.3.6.1.2.1.10.7.9.1.2", "Received Unknown Opcode", SynCounter, AccReadOnly},
    {},
};

constexpr TableScreenSpec kSpec{.Caption = "dot3 Control Table",
                                .Table = kDot3Control,
                                .Kind = MVT_FMV,
                                .KeyCount = 1,
                                .ListName = "ListView1",
                                .Buttons = {.Refresh = "btnGet", .Stop = nullptr},
                                .Width = 560,
                                .Height = 600};

} // namespace

Tdot3ControlForm::Tdot3ControlForm(QWidget* parent, int portCount)
    : TDot3PortScreen(parent, portCount, kSpec, kDot3ControlCounters,
                      {QStringLiteral("Recived Unknown Opcodes")}) {
    // Only shown: the switch reports what its MAC control supports.
    CheckBox1 = new QCheckBox(QStringLiteral("pause"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Ignoring the mouse and taking no focus keeps the operator from toggling the box, so it only
    // reflects what was read.
    CheckBox1->setAttribute(Qt::WA_TransparentForMouseEvents);
    CheckBox1->setFocusPolicy(Qt::NoFocus);
    AddEditorWidget("Function Supported", CheckBox1);
    // Item 1 is the Function Supported row of kDot3Control; the box is bound at position "0" of
    // that bit list.
    TableBinding->BindBitCheckBoxes(1, QStringLiteral("0"), {CheckBox1});
    StartFirstRead();
}

// The base clears its own editor; the box is unchecked too, and only if it was created.
void Tdot3ControlForm::ClearEditor() {
    TDot3PortScreen::ClearEditor();
    if (CheckBox1)
        CheckBox1->setChecked(false);
}
