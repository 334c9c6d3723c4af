/*
 * Shows the local LLDP system scalars on a read-only scalar screen. The two capability values
 * arrive as hex in hidden labels. After each read, showCapabilities turns that hex into names in
 * two read-only line edits that the constructor adds to the editor area.
 */
#include "screens/layer2/LLDPLocSysDataForm.h"

#include "screens/layer2/LLDPNames.h"
#include "snmp/Syntax.h"

#include <QLabel>
#include <QLineEdit>

namespace {

enum LocSysItem { ColSubtype, ColId, ColName, ColDesc, ColCapSupported, ColCapEnabled };

// The six scalars in item order; each is only read.
constexpr VarDescriptor kLldpLocSystemData[] = {
    {"1.0.8802.1.1.2.1.3.1", "Local Chassis ID Subtype", SynInteger, AccReadOnly,
     &LldpChassisIdSubtypeOptions},
    {"1.0.8802.1.1.2.1.3.2", "Local Chassis ID", SynOctetString, AccReadOnly},
    {"1.0.8802.1.1.2.1.3.3", "Local System Name", SynDisplayString, AccReadOnly},
    {"1.0.8802.1.1.2.1.3.4", "Local System Description", SynDisplayString, AccReadOnly},
    {"1.0.8802.1.1.2.1.3.5", "Local System Capabilities Supported", SynOctetString, AccReadOnly},
    {"1.0.8802.1.1.2.1.3.6", "Local System Capabilities Enabled", SynOctetString, AccReadOnly},
    {},
};

// The capabilities arrive as hex in hidden labels and are shown as names.
constexpr EditorRow kEditor[] = {
    {.Item = ColSubtype,
     .Label = "Local Chassis ID Subtype",
     .Kind = EditorKind::StaticText,
     .Name = "subtypeText"},
    {.Item = ColId, .Label = "Local Chassis ID", .Kind = EditorKind::StaticText, .Name = "IDText"},
    {.Item = ColName, .Label = "Local System Name", .Kind = EditorKind::StaticText, .Name = "sysNameText"},
    {.Item = ColDesc,
     .Label = "Local System Description",
     .Kind = EditorKind::StaticText,
     .Name = "sysDescText"},
    {.Item = ColCapSupported,
     .Label = "Local System Capabilities Supported",
     .Kind = EditorKind::StaticText,
     .Name = "CapSupportHex",
     .Hidden = true},
    {.Item = ColCapEnabled,
     .Label = "Local System Capabilities Enabled",
     .Kind = EditorKind::StaticText,
     .Name = "capEnableHex",
     .Hidden = true},
};

// The spec has no Set columns; the screen only reads.
constexpr ScalarScreenSpec kSpec{.Caption = "System Data",
                                 .Table = kLldpLocSystemData,
                                 .Editor = kEditor,
                                 .Status = StatusPlace::StatusBar,
                                 .Width = 760,
                                 .Height = 300};

// A read-only line edit, wide enough for the joined capability names.
QLineEdit* namesEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setMinimumWidth(240); // all eight names fit
    return edit;
}

} // namespace

TLLDPLocSysDataForm::TLLDPLocSysDataForm(QWidget* parent, int portCount)
    : TScalarScreen(parent, portCount, kSpec) {
    CapSupportEdit = namesEdit(this, "CapSupportEdit");
    capEnableEdit = namesEdit(this, "capEnableEdit");
    AddEditorWidget("Local System Capabilities Supported", CapSupportEdit);
    AddEditorWidget("Local System Capabilities Enabled", capEnableEdit);
    // The names are rebuilt after every read, so they follow the latest hex.
    connect(Binding.data(), &NxSNMPRequest2Controls::RefreshEnded, this,
            &TLLDPLocSysDataForm::showCapabilities);
    StartFirstRead();
}

// Reads the hex from each hidden label and writes the names into its paired edit. Example: "28"
// sets bits 0x20 and 0x08 of octet 0, which are names 2 and 4, Bridge and Router. Text that is not
// hex, such as a value that never arrived, leaves the edit empty.
void TLLDPLocSysDataForm::showCapabilities() {
    const std::pair<int, QLineEdit*> shown[] = {{ColCapSupported, CapSupportEdit},
                                                {ColCapEnabled, capEnableEdit}};
    for (const auto& [item, edit] : shown) {
        auto* hex = qobject_cast<QLabel*>(Control(item));
        const QString value = hex ? hex->text() : QString();
        // A value that never came is not "no capability".
        edit->setText(IsBitMapHex(value) ? BitNamesJoined(value, kLldpLocalCapNames) : QString());
    }
}
