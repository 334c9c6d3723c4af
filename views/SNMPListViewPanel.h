#pragma once
#include "views/SNMPEditorPanel.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>

class TListViewPanel;

// The generic table: a list of the rows, "Edit" and "Add" opening a dialog
// that borrows the (otherwise hidden) editor, and "Delete" writing the row's
// status column.
class TSNMPListViewPanel : public TSNMPEditorPanel {
    Q_OBJECT
public:
    using Hook = std::function<void(QObject* sender)>;

    TSNMPListViewPanel(QWidget* parent, NxSNMPRequest2Edits* binding);

    TListViewPanel* List = nullptr;
    Hook BeforeAdd; // default: empty the editor
    Hook AfterAdd;
    Hook BeforeEdit;
    Hook AfterEdit;

    // "Add" writes `text` into item i (a combo box offering it); throws
    // NxException when it does not offer it.
    void SetAddStatus(int i, const QString& text);
    // "Delete" writes `text` into item i.
    void SetDeleteStatus(int i, const QString& text);

    // The list refresh: nothing while an asynchronous read or write runs.
    void RefreshBtnClick() override;
    void AddBtnClick();
    void EditBtnClick();
    void DeleteBtnClick();
    // "Edit" and "Delete" follow the selection; without one the editor is
    // emptied.
    void SelectionRule();
    // After this a double click on a row does nothing.
    void RemoveDoubleClickEdit();
    // The hint of a row: one line per column, caption and cell text
    // (secret columns left out).
    QString RowHint(int row) const;
    // Item i holds a secret (a password the agent returns): its list column
    // is hidden, it stays out of the row hint, and its edit shows bullets.
    // The value is still there for Edit, as the operator left it.
    void MaskSecret(int i);
    // Whether list column c shows a secret.
    bool IsSecretColumn(int c) const { return m_secrets.contains(c); }

    // The Add or Edit dialog while it is open (tests drive it from inside
    // its modal loop).
    QDialog* CurrentDialog() const { return m_dialog; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runDialog(const QString& suffix, bool adding);
    void updateCounter();

    QPointer<QDialog> m_dialog;
    QList<int> m_secrets; // list columns
    QMetaObject::Connection m_doubleClick;
};
