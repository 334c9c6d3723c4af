/*
 * Runs the generic editor: a TEditsPanel of item rows with check boxes in the client area, wired
 * to the button bar. The format setters swap an item's edit binding on the shared
 * NxSNMPRequest2Edits, then lay the rows out again and refit the form. SetBtnClick reads the
 * controls into the request and leaves unticked items out. It refuses when an item without
 * AccInvalid is empty or the confirmation is declined, and otherwise sends one set with the
 * binding's Mode held at 0.
 */
#include "views/SNMPEditorPanel.h"

#include "snmp/Messages.h"
#include "snmp/VarList.h"
#include "views/CtrlBtnPanel.h"
#include "views/Dialogs.h"
#include "views/EditsPanel.h"
#include "views/GUIWaitingForm.h"
#include "views/ItemExclusion.h"
#include "views/Request2Edits.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <vector>

// Edits lives in ClientPanel and is shown through SetContent. Its WantedSizeChanged signal keeps
// the panel and its form following the rows' width.
TSNMPEditorPanel::TSNMPEditorPanel(QWidget* parent, NxSNMPRequest2Edits* binding)
    : TSNMPPanel(parent, nullptr, binding) {
    setObjectName(QStringLiteral("SNMPEditorPanel"));
    Edits = new TEditsPanel(ClientPanel, binding);
    Buttons->SetCheckedBtn->setEnabled(false);
    connect(Buttons->SetCheckedBtn, &QPushButton::clicked, this,
            [this] { SetBtnClick(Buttons->SetCheckedBtn); });
    connect(Buttons->CheckAllBtn, &QPushButton::clicked, this, &TSNMPEditorPanel::CheckAllBtnClick);
    connect(Buttons->ClearChecksBtn, &QPushButton::clicked, this, &TSNMPEditorPanel::ClearChecksBtnClick);
    Edits->ArrangeCtrlBtn(Buttons);
    SetContent(Edits);
    connect(Edits, &TEditsPanel::WantedSizeChanged, this, &TSNMPEditorPanel::refit);
}

void TSNMPEditorPanel::refit() {
    // While Edits is another panel's content, as in a table's dialog, nothing is refitted here.
    if (Content != Edits)
        return;
    SetContent(Edits);
    if (HostForm && HostForm->isVisible())
        GrowForm(); // the operator may have moved it: it stays where it is
    else
        FitForm(HostForm);
}

void TSNMPEditorPanel::SetItemWidth(int width) {
    Edits->SetItemWidth(width);
    SetContent(Edits);
    FitForm(HostForm);
}

// A position outside Edits->Items throws LibBadAssocItemType; a combo box or any kind other than
// the two edit kinds throws NxException -1.
QLineEdit* TSNMPEditorPanel::itemEdit(int i) const {
    if (i < 0 || i >= int(Edits->Items.size()))
        ThrowLibraryError(LibBadAssocItemType);
    const UISnmpVar& ui = Edits->Items[size_t(i)];
    if (ui.Kind == UISnmpVar::ComboBox)
        throw NxException(QStringLiteral("Can not set Var format to a ComboBox!"), -1);
    if (ui.Kind != UISnmpVar::ReadOnlyEdit && ui.Kind != UISnmpVar::WritableEdit)
        throw NxException(QStringLiteral("Unknow UI Control type!"), -1);
    return qobject_cast<QLineEdit*>(ui.Control);
}

void TSNMPEditorPanel::SetItemFormat(int i, const QString& format) {
    // The edit is fetched first, so a bad position or kind throws before anything changes. Unbind
    // then drops the old constraint, so only the new format guards the edit.
    QLineEdit* edit = itemEdit(i);
    Binding->Unbind(i);
    Binding->BindFormatted(i, format, edit);
    Edits->Items[size_t(i)].Format = format;
    Edits->Layout(true);
    refit();
}

void TSNMPEditorPanel::SetItemFormatChecked(int i, const QString& format, ConstraintValidator validator) {
    QLineEdit* edit = itemEdit(i);
    Binding->Unbind(i);
    Binding->BindConstrained(i, format, edit, std::move(validator));
    Edits->Items[size_t(i)].Format = format;
    Edits->Layout(true);
    refit();
}

bool TSNMPEditorPanel::SetBtnClick(QPushButton* sender) {
    if (!Binding || Binding->IsReadingSync())
        return false;
    // The Add and Edit dialogs' button (tag 1) closes its dialog after a
    // write that went through; a failed one leaves the dialog open with what
    // the operator typed, and the error in front of it.
    const bool inDialog = sender && sender->property("tag").toInt() == 1;
    NxSNMPVarList& vars = Binding->Request.VarList;
    const uint8_t mode = Binding->Mode;
    // Mode stays 0 for the write and is put back after the try block, also when it threw.
    Binding->Mode = 0;

    bool ok = false;
    bool refused = false;
    try {
        Binding->CollectValues();
        // Unticked items stay out of this set.
        std::vector<int> unticked;
        for (int i = 0; i < int(Edits->Items.size()) && i < vars.Count(); ++i)
            if (!Edits->Items[size_t(i)].CheckBox->isChecked())
                unticked.push_back(i);
        // The exclusion lasts to the end of the try block, so it covers the empty check and Apply
        // and is over before the waiting window.
        const ItemExclusion leftOut(Binding, unticked);
        for (int i = 0; i < int(Edits->Items.size()) && i < vars.Count(); ++i) {
            // This loop does not look at the ticks: the first empty item without AccInvalid
            // refuses the whole set.
            if (!(vars.Item(i).Flags & AccInvalid) && Edits->IsItemEmpty(i)) {
                refused = true;
                break;
            }
        }
        if (refused)
            Dialogs::Warning(window(), QStringLiteral("Some items are empty!"));
        else if (!ConfirmSet.isEmpty() && !Dialogs::Confirm(window(), ConfirmSet))
            refused = true; // the dialog stays open with what was typed
        else
            ok = Binding->Apply(false, false, QString(), nullptr);
    } catch (const NxException& e) {
        ok = false;
        if (Binding)
            Binding->ShowStatus(e.text());
        // Inside a dialog the error also appears in a box over it, and the dialog stays open.
        if (inDialog)
            Dialogs::Error(sender->window(), e.text());
    }
    if (Binding)
        Binding->Mode = mode;

    // The waiting window runs only after a successful set, and before a dialog is closed.
    if (WaitAfterSet && ok) {
        TGUIWaitingForm wait(window());
        wait.Duration = WaitDuration;
        wait.exec();
    }
    if (ok && inDialog)
        sender->window()->close();
    return ok;
}

void TSNMPEditorPanel::CheckAllBtnClick() {
    Edits->CheckAll();
}

void TSNMPEditorPanel::ClearChecksBtnClick() {
    Edits->ClearChecks();
}
