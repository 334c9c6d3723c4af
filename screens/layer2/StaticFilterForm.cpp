/*
 * Holds the behaviour shared by the static unicast and multicast filter screens. newEntryValid
 * checks the editor's key and status controls, found by column, against the rows already listed.
 * Add runs it, then writes ports and status in one chain and reads the table again. WriteSelected
 * serves changes to an existing row, then drops the selection. RowSelected locks the key edits
 * whenever a row is chosen, so a row's instance cannot be edited.
 */
#include "screens/layer2/StaticFilterForm.h"

#include "screens/layer2/Layer2Looks.h"
#include "snmp/AddressChecks.h"
#include "snmp/OptionList.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace {

constexpr OptionEntry kStatusTexts[] = {{1, "other"},         {2, "invalid"},         {3, "permanent"},
                                        {4, "deleteOnReset"}, {5, "deleteOnTimeout"}, {}};

} // namespace

// The combo's item index picks the option, so Value(index) in newEntryValid gives the status
// number, for example 3 for permanent.
const NxOptionList TStaticFilterForm::StatusOptions(kStatusTexts, OptIntegerValues);

TStaticFilterForm::TStaticFilterForm(QWidget* parent, int portCount, const TableScreenSpec& spec, Texts texts)
    : TTableScreen(parent, portCount, spec), m_texts(texts) {
    FitColumnsAfterEachRead(this);
}

bool TStaticFilterForm::newEntryValid() {
    auto* vid = qobject_cast<QLineEdit*>(Control(ColVid));
    auto* mac = qobject_cast<QLineEdit*>(Control(ColAddress));
    auto* port = qobject_cast<QLineEdit*>(Control(ColReceivePort));
    auto* status = qobject_cast<QComboBox*>(Control(ColStatus));
    // A missing or differently typed control refuses the entry without a message.
    if (!vid || !mac || !port || !status)
        return false;
    // Shows the text, moves focus to the control at fault and returns false, so each check can
    // return its result directly.
    auto refuse = [this](QWidget* control, const QString& text) {
        Dialogs::Info(this, text);
        control->setFocus();
        return false;
    };
    if (vid->text().isEmpty() || mac->text().isEmpty())
        return refuse(vid->text().isEmpty() ? vid : mac, QString::fromLatin1(m_texts.Incomplete));
    if (!IsMacHex(mac->text()))
        return refuse(mac, QStringLiteral("The MAC address must be 12 hex digits."));
    if (status->currentIndex() < 0 || StatusOptions.Value(status->currentIndex()).toInt() != Permanent)
        return refuse(status, QString::fromLatin1(m_texts.NotPermanent));
    // Any port unless the operator named one.
    if (port->text().isEmpty())
        port->setText(QStringLiteral("0"));
    // Only the MAC is uppercased, both here and in the listed rows. For example, key {"1",
    // "00AABBCCDDEE", "0"} matches a listed row "1", "00aabbccddee", "0".
    const QStringList key{vid->text(), mac->text().toUpper(), port->text()};
    for (int row = 0; row < List()->RowCount(); ++row)
        if (QStringList{List()->Text(row, ColVid), List()->Text(row, ColAddress).toUpper(),
                        List()->Text(row, ColReceivePort)} == key)
            return refuse(mac, QStringLiteral("This entry exists already."));
    return true;
}

void TStaticFilterForm::AddBtnClick() {
    // CheckReady comes first, so no dialog from the checks appears while the binding is not ready.
    if (!CheckReady(TableBinding) || !newEntryValid())
        return;
    RunCycle(*TableBinding, [this] {
        // The outer braces hold one group of columns, so ports and status go together in a single
        // write.
        WriteChain(*TableBinding, {{ColPorts, ColStatus}}, [this](bool ok) { RefreshAfterWrite(ok); });
    });
}

void TStaticFilterForm::WriteSelected(Pdu columns, int32_t status) {
    if (!TableBinding || List()->SelectedRow() < 0 || !CheckReady(TableBinding))
        return;
    // When the status is written, the combo is set to `status` first, so the value sent is the one
    // passed in.
    if (std::find(columns.begin(), columns.end(), int(ColStatus)) != columns.end())
        SelectValue(ColStatus, status);
    RunCycle(*TableBinding, [this, &columns] {
        WriteChain(*TableBinding, {columns}, [this](bool ok) { RefreshAfterWrite(ok); });
    });
    // Sent: the editor is for a new entry again.
    RowSelected(-1, false);
}

void TStaticFilterForm::lockKeys(bool locked) {
    // Only the three key edits are locked; the port list and status stay editable for a selected
    // row.
    for (int item : {int(ColVid), int(ColAddress), int(ColReceivePort)})
        if (auto* edit = qobject_cast<QLineEdit*>(Control(item)))
            edit->setReadOnly(locked);
}

void TStaticFilterForm::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    lockKeys(selected);
}
