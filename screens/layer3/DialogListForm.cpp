/*
 * Base for layer-3 lists whose new rows are typed into a TEditDialog that shares the screen's
 * table binding. Add clears the selection, empties the dialog, sets createAndGo and opens it. The
 * subclass's DialogSetClick runs its checks and calls DialogWrite. DialogWrite's write chain
 * closes and empties the dialog on success, shows the refusal on failure, and in both cases has
 * the list read again. Helpers give subclasses trimmed dialog text, IPv6 and prefix checks, and an
 * extra button beside Close.
 */
#include "screens/layer3/DialogListForm.h"

#include "screens/EditDialog.h"
#include "screens/layer3/Ipv6Text.h"
#include "snmp/CommonOptions.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TDialogListForm::TDialogListForm(QWidget* parent, int portCount, const TableScreenSpec& spec,
                                 std::span<const DialogRow> rows, const char* setCaption)
    : TDialogTableScreen(parent, portCount, spec, AddWhileSelected::No) {
    m_dialog = new TEditDialog(this, *TableBinding, rows);
    m_dialog->AddButton(setCaption, "DlgSetBtn", [this] { DialogSetClick(); });
    m_dialog->AddButton("Close", "DlgCloseBtn", [this] { m_dialog->hide(); });
    if (QWidget* status = m_dialog->Control(spec.StatusItem))
        status->setEnabled(false); // the screen chooses createAndGo or destroy
}

void TDialogListForm::PrepareAdd() {
    m_dialog->Clear();
    SelectStatus(RowStatus::CreateAndGo);
}

void TDialogListForm::SelectStatus(int32_t value) {
    // When the spec's StatusItem has no dialog control, the status is kept in a hidden control of
    // the screen instead.
    if (m_dialog->Control(Spec().StatusItem))
        m_dialog->SelectValue(Spec().StatusItem, value);
    else
        SelectValue(Spec().StatusItem, value); // a hidden control of the screen
}

void TDialogListForm::AddBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    // Clearing the selection first stops a selected row from filling the dialog that Add opens
    // empty.
    List()->Select(-1);
    PrepareAdd();
    m_dialog->Open(AddCaption() + TableBinding->Request.Device.address);
}

void TDialogListForm::DialogWrite(std::vector<int> columns) {
    if (!TableBinding || !CheckReady(TableBinding))
        return;
    // The write goes out as one group of the given columns, inside one cycle of the table binding.
    RunCycle(*TableBinding, [this, &columns] {
        WriteChain(*TableBinding, {std::move(columns)}, [this](bool ok) {
            if (ok) {
                m_dialog->hide();
                m_dialog->Clear();
            } else {
                // What was typed stays for a correction; the refusal is in the
                // status target, and said here too since the dialog covers it.
                Dialogs::Info(m_dialog, LastWriteText());
            }
            // Runs on both outcomes, with ok passed on.
            RefreshAfterWrite(ok);
        });
    });
}

QString TDialogListForm::DialogText(int item) const {
    // Trimmed, so a text of only spaces counts as empty in every Require check that uses it.
    return m_dialog->Text(item).trimmed();
}

bool TDialogListForm::RequireIpv6(int item, const QString& emptyMessage, const QString& message) {
    auto* edit = qobject_cast<QLineEdit*>(m_dialog->Control(item));
    if (!Require(!DialogText(item).isEmpty(), edit, emptyMessage))
        return false;
    const std::optional<QByteArray> octets = Ipv6Octets(DialogText(item));
    if (!Require(octets.has_value(), edit, message))
        return false;
    // The edit now holds the hex form, which the write reads from the dialog; the operator sees
    // the text change.
    edit->setText(OctetsToHex(*octets));
    return true;
}

QPushButton* TDialogListForm::InsertButton(const char* caption, const char* name,
                                           std::function<void()> handler) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    // Not auto-default, so pressing Enter in the screen does not press it.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, std::move(handler));
    QPushButton* close = Button("btnClose");
    auto* outer = qobject_cast<QBoxLayout*>(layout());
    // Searches the rows nested in the outer box layout for the one holding Close. If there is no
    // such layout or no Close button, the new button has the screen as parent but sits in no
    // layout.
    for (int i = 0; outer && close && i < outer->count(); ++i) {
        auto* row = qobject_cast<QBoxLayout*>(outer->itemAt(i)->layout());
        if (row && row->indexOf(close) >= 0) {
            row->insertWidget(row->indexOf(close), button);
            break;
        }
    }
    return button;
}

bool TDialogListForm::RequirePrefix(int item) {
    QWidget* edit = m_dialog->Control(item);
    if (!Require(!DialogText(item).isEmpty(), edit, QStringLiteral("Please Set Prefix length")))
        return false;
    bool number = false;
    const int prefix = DialogText(item).toInt(&number);
    // toInt fails on non-digits: "64" passes, while "129" and "abc" are both refused with the
    // range message.
    return Require(number && prefix >= 0 && prefix <= 128, edit,
                   QStringLiteral("Prefix should between 0-128"));
}
