/*
 * Shows a table's rows in a list view and lends the inherited item editor to modal Add and Edit
 * dialogs. Selection changes from any source, and model resets, run SelectionRule. It enables Edit
 * and Delete only while a row is selected and clears the editor otherwise. Model signals keep the
 * row counter current. An event filter on the viewport gives each hovered row a tooltip listing
 * its columns, skipping those hidden by MaskSecret. Add and Edit hand Edits to a dialog panel,
 * adjust keys, locks and status combo boxes, run the dialog, then undo those changes and refresh.
 * Delete sends only the status item, set to the delete text.
 */
#include "views/SNMPListViewPanel.h"

#include "snmp/Messages.h"
#include "snmp/VarList.h"
#include "views/CtrlBtnPanel.h"
#include "views/Dialogs.h"
#include "views/EditsPanel.h"
#include "views/EventWait.h"
#include "views/ItemExclusion.h"
#include "views/ListView.h"
#include "views/ListViewPanel.h"
#include "views/Request2Edits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

TSNMPListViewPanel::TSNMPListViewPanel(QWidget* parent, NxSNMPRequest2Edits* binding)
    : TSNMPEditorPanel(parent, binding) {
    setObjectName(QStringLiteral("SNMPListViewPanel"));
    List = new TListViewPanel(ClientPanel, binding);

    NxListView* view = List->ListView;
    // The filter on the viewport feeds SelectionRule on mouse release and the per-row tooltips;
    // mouse tracking is needed for move events without a pressed button.
    view->viewport()->installEventFilter(this);
    view->viewport()->setMouseTracking(true);
    // The connection is kept so RemoveDoubleClickEdit can drop it. A double click opens Edit only
    // while a row is selected.
    m_doubleClick = connect(view, &QAbstractItemView::doubleClicked, this, [this] {
        if (List->ListView->SelectedRow() >= 0)
            EditBtnClick();
    });
    // Every change of the selection, however it came (keyboard, Ctrl+Space,
    // the program, the rows going away), not only a mouse release: "Delete"
    // must never act on a row that is no longer selected.
    connect(view, &NxListView::RowSelected, this, [this](int, bool) { SelectionRule(); });
    NxListModel* model = view->Model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &TSNMPListViewPanel::updateCounter);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TSNMPListViewPanel::updateCounter);
    connect(model, &QAbstractItemModel::modelReset, this, &TSNMPListViewPanel::updateCounter);
    connect(model, &QAbstractItemModel::modelReset, this, &TSNMPListViewPanel::SelectionRule);

    connect(Buttons->EditBtn, &QPushButton::clicked, this, &TSNMPListViewPanel::EditBtnClick);
    connect(Buttons->AddBtn, &QPushButton::clicked, this, &TSNMPListViewPanel::AddBtnClick);
    connect(Buttons->DeleteBtn, &QPushButton::clicked, this, &TSNMPListViewPanel::DeleteBtnClick);

    List->ArrangeCtrlBtn(Buttons);
    // With no item unlocked there is nothing to edit, so the Edit button is hidden and the bar
    // rearranged.
    if (!Edits->AnyUnlocked()) {
        Buttons->EditBtn->hide();
        Buttons->ArrangeButtons();
    }
    SetContent(List);
    // By default a new row starts from an empty editor; a screen may replace BeforeAdd.
    BeforeAdd = [this](QObject*) { Edits->ClearValues(); };
}

void TSNMPListViewPanel::SetAddStatus(int i, const QString& text) {
    // The text must be one of item i's combo box entries; otherwise NxException -1 is thrown and
    // nothing is stored. Success shows the Add button.
    const bool offered = i >= 0 && i < int(Edits->Items.size()) &&
                         Edits->Items[size_t(i)].Kind == UISnmpVar::ComboBox &&
                         static_cast<QComboBox*>(Edits->Items[size_t(i)].Control)->findText(text) >= 0;
    if (!offered)
        throw NxException(QStringLiteral("TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:") + text,
                          -1);
    List->AddStatusItem = i;
    List->AddStatusText = text;
    Buttons->AddBtn->show();
    Buttons->ArrangeButtons();
}

void TSNMPListViewPanel::SetDeleteStatus(int i, const QString& text) {
    // Same rule as for the add status: an unknown item or text throws before anything is stored;
    // success shows Delete.
    const bool offered = i >= 0 && i < int(Edits->Items.size()) &&
                         Edits->Items[size_t(i)].Kind == UISnmpVar::ComboBox &&
                         static_cast<QComboBox*>(Edits->Items[size_t(i)].Control)->findText(text) >= 0;
    if (!offered)
        throw NxException(
            QStringLiteral("TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:") + text, -1);
    List->DeleteStatusItem = i;
    List->DeleteStatusText = text;
    Buttons->DeleteBtn->show();
    Buttons->ArrangeButtons();
}

void TSNMPListViewPanel::updateCounter() {
    Buttons->Counter->setText(QString::number(List->ListView->RowCount()));
}

void TSNMPListViewPanel::RefreshBtnClick() {
    // Skipped during a synchronous read, or in Mode 1 while the binding is still busy. Edit and
    // Delete are turned off before the refresh, since the selected row may vanish with it.
    if (!Binding || Binding->IsReadingSync() || (Binding->Mode == 1 && !Binding->IsIdle()))
        return;
    Buttons->EditBtn->setEnabled(false);
    Buttons->DeleteBtn->setEnabled(false);
    TSNMPPanel::RefreshBtnClick();
    updateCounter();
}

void TSNMPListViewPanel::SelectionRule() {
    const bool selected = List->ListView->SelectedRow() >= 0;
    Buttons->EditBtn->setEnabled(selected);
    Buttons->DeleteBtn->setEnabled(selected);
    if (!selected)
        Edits->ClearValues();
}

void TSNMPListViewPanel::RemoveDoubleClickEdit() {
    disconnect(m_doubleClick);
}

// BuildColumns runs first so ColumnItems matches the view's columns. The item's position in that
// list is its column. With items {3, 0, 1, 2}, item 1 is column 2. Items shown in no column are
// ignored.
void TSNMPListViewPanel::MaskSecret(int i) {
    if (!Binding || i < 0 || i >= int(Edits->Items.size()))
        return;
    Binding->BuildColumns();
    const std::vector<int> columns = Binding->ColumnItems();
    const auto at = std::find(columns.begin(), columns.end(), i);
    if (at == columns.end())
        return;
    const int column = int(at - columns.begin());
    if (!m_secrets.contains(column))
        m_secrets.append(column);
    List->ListView->setColumnHidden(column, true);
    if (auto* edit = qobject_cast<QLineEdit*>(Edits->Items[size_t(i)].Control))
        edit->setEchoMode(QLineEdit::Password);
}

// Each caption is padded with one tab per character it is shorter than the longest caption,
// counted over all columns, masked ones included. For example, with a longest caption of 10
// characters, a 4-character caption gets 6 tabs.
QString TSNMPListViewPanel::RowHint(int row) const {
    const NxListView* view = List->ListView;
    if (row < 0 || row >= view->RowCount())
        return QString();
    qsizetype longest = 0;
    for (int c = 0; c < view->ColumnCount(); ++c)
        longest = std::max(longest, view->ColumnCaption(c).size());
    QString hint;
    for (int c = 0; c < view->ColumnCount(); ++c) {
        if (m_secrets.contains(c))
            continue;
        const QString caption = view->ColumnCaption(c);
        hint += caption + QString(longest - caption.size(), QLatin1Char('\t')) + QStringLiteral("  ") +
                view->Text(row, c) + QLatin1Char('\n');
    }
    return hint;
}

bool TSNMPListViewPanel::eventFilter(QObject* watched, QEvent* event) {
    NxListView* view = List ? List->ListView : nullptr;
    if (view && watched == view->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            SelectionRule();
            break;
        case QEvent::MouseMove: {
            // The tooltip is kept on the view and rebuilt on each move, so it always belongs to
            // the row under the pointer.
            const int row = view->RowAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            view->setToolTip(row >= 0 ? RowHint(row) : QString());
            break;
        }
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            if (view->toolTip().isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), view->toolTip(), view);
            // The event is consumed, so an empty hint hides the tooltip instead of letting the
            // view show a stale one.
            return true;
        }
        default:
            break;
        }
    }
    return TSNMPEditorPanel::eventFilter(watched, event);
}

void TSNMPListViewPanel::AddBtnClick() {
    if (!Binding || Binding->IsReadingSync())
        return;
    // The new row is no selected one; cleared before BeforeAdd, which may
    // put values of its own into the editor.
    List->ListView->Select(-1);
    if (BeforeAdd)
        BeforeAdd(this);
    runDialog(QStringLiteral(" (Add)"), true);
    if (AfterAdd)
        AfterAdd(this);
}

// Nothing is checked here: runDialog refuses when there is no binding, a dialog is open or a
// synchronous read runs.
void TSNMPListViewPanel::EditBtnClick() {
    if (BeforeEdit)
        BeforeEdit(this);
    runDialog(QStringLiteral(" (Edit)"), false);
    if (AfterEdit)
        AfterEdit(this);
}

void TSNMPListViewPanel::runDialog(const QString& suffix, bool adding) {
    // m_dialog allows one dialog at a time.
    if (!Binding || m_dialog || Binding->IsReadingSync())
        return;
    if (!adding && Binding->Mode == 1) {
        // Let a running read end (briefly) so the dialog shows settled values.
        Binding->Request.Active = false;
        QElapsedTimer waited;
        waited.start();
        while (Binding && !Binding->IsIdle() && waited.elapsed() < 1000)
            if (!ProcessEventsFor(10, QEventLoop::ExcludeUserInputEvents))
                return; // the application is quitting
        if (!Binding)
            return;
        Binding->Request.Active = true;
    }

    QWidget* owner = window();
    auto* dialog = new QDialog(owner);
    m_dialog = dialog;
    dialog->setObjectName(adding ? QStringLiteral("AddDialog") : QStringLiteral("EditDialog"));
    dialog->setWindowTitle(owner->windowTitle() + suffix);
    dialog->setFont(owner->font());
    dialog->resize(160, 120);
    // The dialog owns the constraint's message boxes and focus moves while it is open; the form
    // gets them back after the dialog is deleted.
    Binding->SetConstraintOwner(dialog);

    auto* panel = new TSNMPPanel(dialog, StatusMemo(), Binding);
    QPushButton* setButton = panel->Buttons->SetCheckedBtn;
    // Tag 1 makes SetBtnClick close the dialog after a successful set.
    setButton->setProperty("tag", 1);
    setButton->setEnabled(false);
    connect(setButton, &QPushButton::clicked, this, [this, setButton] { SetBtnClick(setButton); });
    connect(panel->Buttons->CheckAllBtn, &QPushButton::clicked, this, &TSNMPListViewPanel::CheckAllBtnClick);
    connect(panel->Buttons->ClearChecksBtn, &QPushButton::clicked, this,
            &TSNMPListViewPanel::ClearChecksBtnClick);

    // A status combo box's entries and current text are saved before entries are removed, so they
    // can be restored after the dialog.
    struct SavedEntries {
        int item;
        QStringList entries;
        QString current;
    };
    std::vector<SavedEntries> saved;
    std::vector<int> hidden;

    // Key items are unlocked, ticked and their boxes disabled, so the new row's keys always go out
    // with the set.
    if (adding) {
        // The new row's keys are typed here and always sent; its status is
        // the add text and cannot be changed.
        for (int i = 0; i < int(Edits->Items.size()); ++i) {
            if (!Edits->IsIndexItem(i))
                continue;
            Edits->UnlockItem(i);
            UISnmpVar& ui = Edits->Items[size_t(i)];
            ui.CheckBox->setChecked(true);
            ui.CheckBox->show();
            ui.CheckBox->setEnabled(false);
            ui.Control->setEnabled(true);
        }
        const int status = List->AddStatusItem;
        // The status item is fixed to the add text and always sent.
        if (status >= 0 && status < int(Edits->Items.size())) {
            UISnmpVar& ui = Edits->Items[size_t(status)];
            ui.Control->setEnabled(false);
            ui.CheckBox->setEnabled(false);
            ui.CheckBox->setChecked(true);
            if (auto* combo = qobject_cast<QComboBox*>(ui.Control))
                combo->setCurrentIndex(combo->findText(List->AddStatusText));
        }
        Edits->ArrangeCtrlBtn(panel->Buttons);
        Edits->Layout(true);
        panel->Buttons->RefreshBtn->hide();
        panel->Buttons->ArrangeButtons();
        panel->SetContent(Edits);
        panel->FitForm(dialog);
        // The main panel's Edit and Delete are turned off while adding; the refresh after the
        // dialog decides them again.
        Buttons->EditBtn->setEnabled(false);
        Buttons->DeleteBtn->setEnabled(false);
    } else {
        Edits->ResetLocks(false);
        Edits->ArrangeCtrlBtn(panel->Buttons);
        Edits->Layout(true);
        panel->Buttons->RefreshBtn->hide();
        panel->Buttons->ArrangeButtons();
        panel->SetContent(Edits);
        panel->FitForm(dialog);
        // An existing row is neither created nor removed here.
        const std::pair<int, QString> statusTexts[] = {{List->AddStatusItem, List->AddStatusText},
                                                       {List->DeleteStatusItem, List->DeleteStatusText}};
        // Add and delete texts leave the status combo boxes, so an edit can neither create nor
        // remove a row. When both statuses are the same item, it is saved only once, before either
        // text is removed. A combo box left empty hides its item.
        for (const auto& [item, text] : statusTexts) {
            if (item < 0 || item >= int(Edits->Items.size()))
                continue;
            auto* combo = qobject_cast<QComboBox*>(Edits->Items[size_t(item)].Control);
            if (!combo)
                continue;
            if (std::none_of(saved.begin(), saved.end(),
                             [item](const SavedEntries& s) { return s.item == item; })) {
                QStringList entries;
                for (int k = 0; k < combo->count(); ++k)
                    entries << combo->itemText(k);
                saved.push_back({item, entries, combo->currentText()});
            }
            const int at = combo->findText(text);
            if (at >= 0)
                combo->removeItem(at);
            if (combo->count() == 0 && std::find(hidden.begin(), hidden.end(), item) == hidden.end()) {
                Edits->HideItem(item);
                hidden.push_back(item);
            }
        }
        if (!hidden.empty())
            Edits->Layout(false);
    }

    // Modal: everything below runs only after the dialog is closed.
    dialog->exec();

    if (!adding) {
        // Hidden items come back and each combo box gets its saved entries and current text again.
        for (int item : hidden)
            Edits->ShowItem(item);
        for (const SavedEntries& s : saved) {
            auto* combo = static_cast<QComboBox*>(Edits->Items[size_t(s.item)].Control);
            combo->clear();
            combo->addItems(s.entries);
            combo->setCurrentIndex(s.entries.indexOf(s.current));
        }
        if (!hidden.empty())
            Edits->Layout(false);
    }
    // Edits goes back to ClientPanel before the dialog is deleted; otherwise it would be deleted
    // as one of the dialog's descendants.
    Edits->hide();
    Edits->setParent(ClientPanel);
    Edits->ScrollBox->verticalScrollBar()->setValue(0);
    delete dialog;
    if (Binding)
        Binding->SetConstraintOwner(window());
    RefreshBtnClick();
}

void TSNMPListViewPanel::DeleteBtnClick() {
    if (!Binding || Binding->IsReadingSync())
        return;
    // A selection that has gone since the button was enabled only updates the buttons and editor.
    if (List->ListView->SelectedRow() < 0) {
        SelectionRule();
        return;
    }
    if (!Dialogs::Confirm(window(), QStringLiteral("Are you sure to delete it?")))
        return;
    NxSNMPVarList& vars = Binding->Request.VarList;
    const uint8_t mode = Binding->Mode;
    Binding->Mode = 0;
    const int status = List->DeleteStatusItem;
    {
        // Only the row's status goes out: the other columns are left out.
        const ItemExclusion leftOut = ItemExclusion::AllBut(Binding, {status});
        try {
            Binding->CollectValues();
            if (status >= 0 && status < vars.Count())
                vars.Item(status).Value = List->DeleteStatusText;
            Binding->Apply(false, false, QString(), nullptr);
        } catch (const NxException& e) {
            Binding->ShowStatus(e.text());
        }
    }
    if (!Binding)
        return;
    // The refresh runs while Mode is still 0; the saved mode returns only afterwards.
    RefreshBtnClick();
    Binding->Mode = mode;
}
