/*
 * Reads the two 802.1p base scalars into a scalar screen: the device capabilities as static text,
 * and whether traffic classes are enabled in a combo. Both are read-only on the switch, so the
 * constructor disables the combo before the first read.
 */
#include "screens/layer2/PBridgeConfigForm.h"

#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

enum BridgeItem { ItemCapabilities, ItemTrafficClasses };

// Values follow the true(1) and false(2) numbering.
constexpr OptionEntry kTrueFalse[] = {{1, "true"}, {2, "false"}, {}};
const NxOptionList TrueFalseOptions(kTrueFalse, OptIntegerValues);

constexpr VarDescriptor kDot1dExtBase[] = {
    {"1.3.6.1.2.1.17.6.1.1.1", "Device Capabilities", SynBitList, AccReadOnly},
    {"1.3.6.1.2.1.17.6.1.1.2", "Traffic Classes Enabled", SynInteger, AccReadOnly, &TrueFalseOptions},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ItemCapabilities,
     .Label = "Device Capabilities",
     .Kind = EditorKind::StaticText,
     .Name = "Edit_DeviceCapabilities"},
    {.Item = ItemTrafficClasses,
     .Label = "Traffic Classes State",
     .Kind = EditorKind::Combo,
     .Name = "TrafficClassesState"},
};

constexpr ScalarScreenSpec kSpec{.Caption = "802.1P Basic Configure",
                                 .Table = kDot1dExtBase,
                                 .Editor = kEditor,
                                 .Width = 520,
                                 .Height = 260};

} // namespace

TPBridgeConfigForm::TPBridgeConfigForm(QWidget* parent, int portCount)
    : TScalarScreen(parent, portCount, kSpec) {
    // The combo only displays the value. Disabling it keeps the read-only variable from looking
    // editable.
    if (QWidget* classes = Control(ItemTrafficClasses))
        classes->setEnabled(false);
    StartFirstRead();
}
