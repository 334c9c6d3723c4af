/*
 * Shows the RMON probe's capability bits, software revision and reset control, and writes the
 * reset control alone. The capabilities have no editor of their own: after each read the hex text
 * of the value is turned into bytes and listed by name in a wrapping label. "Set" asks for
 * confirmation when warmBoot is chosen, then leaves the write to the scalar screen.
 */
#include "screens/system/ProbeBasicInformationForm.h"

#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Positions in kProbeConfig, in the same order.
enum ProbeItem { ItemCapabilities, ItemSoftware, ItemReset };

constexpr int32_t kWarmBoot = 2;
constexpr OptionEntry kResetControl[] = {{1, "running"}, {kWarmBoot, "warmBoot"}, {}};
const NxOptionList ResetControlOptions(kResetControl, OptIntegerValues);

constexpr VarDescriptor kProbeConfig[] = {
    {"1.3.6.1.2.1.16.19.1", "Capabilities", SynOctetString, AccReadOnly},
    {"1.3.6.1.2.1.16.19.2", "Software revision", SynDisplayString, AccReadOnly},
    {"1.3.6.1.2.1.16.19.5", "Reset Control", SynInteger, AccReadWrite, &ResetControlOptions},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ItemSoftware,
     .Label = "Software Revision",
     .Kind = EditorKind::StaticText,
     .Name = "stSoftware"},
    {.Item = ItemReset, .Label = "Reset Control", .Kind = EditorKind::Combo, .Name = "cbxReset"},
};

// Capabilities and software revision are read-only, so only the reset control goes out.
constexpr int kSetColumns[] = {ItemReset};

constexpr ScalarScreenSpec kSpec{.Caption = "Probe Basic Information",
                                 .Table = kProbeConfig,
                                 .Editor = kEditor,
                                 .SetColumns = kSetColumns,
                                 .Status = StatusPlace::StatusBar,
                                 .Width = 560,
                                 .Height = 220};

// The probe's capability bits in order (RMON2 probeCapabilities).
constexpr const char* kCapabilityBits[] = {
    "etherStats",
    "historyControl",
    "etherHistory",
    "alarm",
    "hosts",
    "hostTopN",
    "matrix",
    "filter",
    "capture",
    "event",
    "tokenRingMLStats",
    "tokenRingPStats",
    "tokenRingMLHistory",
    "tokenRingPHistory",
    "ringStation",
    "ringStationOrder",
    "ringStationConfig",
    "sourceRouting",
    "protocolDirectory",
    "protocolDistribution",
    "addressMapping",
    "nlHost",
    "nlMatrix",
    "alHost",
    "alMatrix",
    "usrHistory",
    "probeConfig",
};

} // namespace

TProbeBasicInformationForm::TProbeBasicInformationForm(QWidget* parent, int portCount)
    : TScalarScreen(parent, portCount, kSpec) {
    m_capabilities = new QLabel(this);
    m_capabilities->setObjectName(QStringLiteral("stCap"));
    m_capabilities->setFrameShape(QFrame::Panel);
    m_capabilities->setFrameShadow(QFrame::Sunken);
    m_capabilities->setWordWrap(true);
    AddEditorWidget("Capabilities", m_capabilities);
    // Runs after every completed read, so the label follows the last value read.
    connect(Binding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this] { showCapabilities(); });
    StartFirstRead();
}

// Bit n sits in byte n/8 under mask 0x80 >> (n % 8). For example, the single byte 0xA0 sets bits 0
// and 2 and gives "etherStats,etherHistory". The loop stops at the 27 names or at the end of the
// bytes, whichever comes first, so empty input gives an empty string.
QString TProbeBasicInformationForm::CapabilityNames(const QByteArray& octets) {
    QStringList names;
    for (int bit = 0; bit < int(std::size(kCapabilityBits)) && bit / 8 < octets.size(); ++bit)
        if (quint8(octets[bit / 8]) & (0x80 >> (bit % 8)))
            names << QString::fromLatin1(kCapabilityBits[bit]);
    return names.join(QLatin1Char(','));
}

void TProbeBasicInformationForm::showCapabilities() {
    if (!Binding)
        return;
    // The value is held as hex text and turned into bytes below; for example "A0" becomes the
    // single byte 0xA0.
    const QString value = Binding->Request.VarList.Item(ItemCapabilities).Value;
    // "(NULL)" and the like: nothing was read, nothing to show.
    const bool read = !value.startsWith(QLatin1Char('('));
    m_capabilities->setText(read ? CapabilityNames(QByteArray::fromHex(value.toLatin1())) : QString());
}

void TProbeBasicInformationForm::SetBtnClick() {
    // Only a combo showing "warmBoot" asks first; if the control is missing or is not a combo, the
    // write goes ahead without asking.
    auto* reset = qobject_cast<QComboBox*>(Control(ItemReset));
    if (reset && reset->currentText() == QLatin1String("warmBoot") &&
        !Dialogs::Confirm(this, QStringLiteral("The probe will restart. Continue?")))
        return;
    TScalarScreen::SetBtnClick();
}
