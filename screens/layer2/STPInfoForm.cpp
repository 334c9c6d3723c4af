/*
 * Builds the bridge spanning-tree settings screen on the generic scalar screen. The constructor
 * ties the hello-time rule to changes of the version combo and to the end of every read. The end
 * of a read also records the hello time read, so that it can be restored. SetBtnClick checks for
 * empty edits and checks the timer relations. It then writes every column, or every column but
 * hello time under mstp, in one set, and reads again whatever the outcome.
 */
#include "screens/layer2/STPInfoForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The order matches the descriptor table and the editor rows.
enum StpItem { ItemVersion, ItemMaxAge, ItemHello, ItemDelay, ItemMaxHops, ItemTxHold, ItemBpdu, ItemNni };

constexpr OptionEntry kBpdu[] = {{2, "disabled"}, {3, "enabled"}, {}};
const NxOptionList BpduOptions(kBpdu, OptIntegerValues);
constexpr OptionEntry kNni[] = {{1, "dot1d"}, {2, "dot1ad"}, {}};
const NxOptionList NniOptions(kNni, OptIntegerValues);

constexpr VarDescriptor kStpBridge[] = {
    {"1.3.6.1.4.1.32473.12.15.1.2", "STP Version", SynInteger, AccReadWrite, &StpVersionOptions},
    {"1.3.6.1.4.1.32473.12.15.1.3", "Max Age[600-4000]", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.1.4", "Hello Time[100-200]", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.1.5", "Forward Delay[400-3000]", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.1.6", "Max Hops[1-20]", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.1.7", "TX Hold Count[1-10]", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.1.8", "Forwarding BPDU", SynInteger, AccReadWrite, &BpduOptions},
    {"1.3.6.1.4.1.32473.12.15.1.11", "swMSTPNniBPDUAddress", SynInteger, AccReadWrite, &NniOptions},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ItemVersion, .Label = "STP Version", .Kind = EditorKind::Combo, .Name = "Combo_STPVersion"},
    {.Item = ItemMaxAge, .Label = "Max Age (600-4000)", .Format = "%i{n600x4000l4a}", .Name = "ET_AgingTime"},
    {.Item = ItemHello, .Label = "Hello Time(100-200)", .Format = "%i{n100x200l3a}", .Name = "ET_HelloTime"},
    {.Item = ItemDelay,
     .Label = "Forward Delay(400-3000)",
     .Format = "%i{n400x3000l4a}",
     .Name = "ET_ForwardDelay"},
    {.Item = ItemMaxHops, .Label = "Max Hops[1-20]", .Format = "%i{n1x20l2a}", .Name = "ET_Priority"},
    {.Item = ItemTxHold, .Label = "TX Hold Count (1-10)", .Format = "%i{n1x10l2a}", .Name = "ED_TxHoldCount"},
    {.Item = ItemBpdu, .Label = "Forwarding BPDU", .Kind = EditorKind::Combo, .Name = "Combo_BPDU"},
    {.Item = ItemNni, .Label = "NNI BPDU Address", .Kind = EditorKind::Combo, .Name = "cbbNNiBPDU"},
};

// The columns written in stp and rstp mode: every editor item.
constexpr int kSetColumns[] = {ItemVersion, ItemMaxAge, ItemHello, ItemDelay,
                               ItemMaxHops, ItemTxHold, ItemBpdu,  ItemNni};
// mstp runs no bridge hello time of its own.
constexpr int kMstpColumns[] = {ItemVersion, ItemMaxAge, ItemDelay, ItemMaxHops,
                                ItemTxHold,  ItemBpdu,   ItemNni};

constexpr ScalarScreenSpec kSpec{.Caption = "Spanning Tree Control",
                                 .Table = kStpBridge,
                                 .Editor = kEditor,
                                 .SetColumns = kSetColumns,
                                 .Status = StatusPlace::StatusBar,
                                 .Width = 560,
                                 .Height = 260};

} // namespace

TSTP_Info::TSTP_Info(QWidget* parent, int portCount) : TScalarScreen(parent, portCount, kSpec) {
    // Choosing mstp empties and disables the hello edit at once, and leaving mstp brings back the
    // value last read.
    connect(version(), &QComboBox::currentTextChanged, this, [this] { applyHelloRule(); });
    connect(Binding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this] {
        // The value is captured before the rule runs, so a read taken while in mstp still keeps
        // the switch's hello time for a later change of version.
        m_helloRead = Binding ? edit(ItemHello)->text() : QString();
        applyHelloRule();
    });
    StartFirstRead();
}

QLineEdit* TSTP_Info::edit(int item) const {
    return qobject_cast<QLineEdit*>(Control(item));
}

QComboBox* TSTP_Info::version() const {
    return qobject_cast<QComboBox*>(Control(ItemVersion));
}

void TSTP_Info::applyHelloRule() {
    QLineEdit* hello = edit(ItemHello);
    // The test compares the shown text, so it relies on the version option list naming this
    // version exactly "mstp".
    if (version()->currentText() == QLatin1String("mstp")) {
        hello->clear();
        hello->setEnabled(false);
        return;
    }
    // Only a re-enable restores the value read; while the edit stays enabled, the operator's
    // typing is kept.
    if (!hello->isEnabled()) {
        hello->setEnabled(true);
        hello->setText(m_helloRead);
    }
}

void TSTP_Info::SetBtnClick() {
    if (!CheckReady(Binding))
        return;
    const bool mstp = version()->currentText() == QLatin1String("mstp");
    // Max hops, max age and forward delay are always required; hello time is required only outside
    // mstp.
    for (int item : {ItemMaxHops, ItemMaxAge, ItemDelay})
        if (!Require(!edit(item)->text().isEmpty(), edit(item), QString::fromLatin1(kEmptyText)))
            return;
    if (!mstp &&
        !Require(!edit(ItemHello)->text().isEmpty(), edit(ItemHello), QString::fromLatin1(kEmptyText)))
        return;
    const int maxAge = edit(ItemMaxAge)->text().toInt();
    const int delay = edit(ItemDelay)->text().toInt();
    // Example: a forward delay of 1500 allows a max age of at most 2 * (1500 - 100) = 2800.
    if (!Require(2 * (delay - 100) >= maxAge, edit(ItemMaxAge), QString::fromLatin1(kDataErrorText)))
        return;
    if (!mstp) {
        const int hello = edit(ItemHello)->text().toInt();
        // Example: a hello time of 200 needs a max age of at least 2 * (200 + 100) = 600.
        if (!Require(maxAge >= 2 * (hello + 100), edit(ItemMaxAge), QString::fromLatin1(kDataErrorText)))
            return;
    }
    const std::vector<int> columns = mstp ? std::vector<int>(std::begin(kMstpColumns), std::end(kMstpColumns))
                                          : std::vector<int>(std::begin(kSetColumns), std::end(kSetColumns));
    RunCycle(*Binding, [this, columns] {
        // The result is ignored: a read follows both success and refusal, so the editor shows the
        // switch's values again.
        WriteChain(*Binding, {columns}, [this](bool) {
            if (Binding)
                Guarded(*Binding, [this] { StartRefresh(*Binding); });
        });
    });
}
