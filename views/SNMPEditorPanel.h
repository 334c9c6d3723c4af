#pragma once
#include "snmp/EditConstraint.h"
#include "views/SNMPPanel.h"

#include <cstdint>

class QPushButton;
class TEditsPanel;

// The generic editor: every variable as a labelled control with a check box,
// and "Set Checked" writing the ticked ones in one synchronous set.
class TSNMPEditorPanel : public TSNMPPanel {
    Q_OBJECT
public:
    TSNMPEditorPanel(QWidget* parent, NxSNMPRequest2Edits* binding);

    TEditsPanel* Edits = nullptr;
    // After a successful set, the waiting window for WaitDuration ms.
    bool WaitAfterSet = false;
    int32_t WaitDuration = 1;
    // Asked before every set when not empty; Cancel sends nothing.
    QString ConfirmSet;

    void SetItemWidth(int width);
    // Guards item i's value edit with another constraint format. Throws
    // NxException for a combo box or a screen's own control.
    void SetItemFormat(int i, const QString& format);
    void SetItemFormatChecked(int i, const QString& format, ConstraintValidator validator);

    // The Set action of "Set Checked" (also of the Add and Edit dialogs'
    // button, whose tag 1 closes the dialog afterwards). Returns true when a
    // set was sent and succeeded.
    bool SetBtnClick(QPushButton* sender);
    void CheckAllBtnClick();
    void ClearChecksBtnClick();

protected:
    // Item i's value edit, after checking that it is one.
    class QLineEdit* itemEdit(int i) const;

private:
    // The editor's rows changed width: the panel and its form follow when the
    // editor is shown here (a table lends it to its dialogs instead).
    void refit();
};
