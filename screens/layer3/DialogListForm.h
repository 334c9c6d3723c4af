#pragma once
#include "screens/DialogTableScreen.h"

#include <functional>
#include <span>
#include <vector>

class QPushButton;
class TEditDialog;
struct DialogRow;

// A layer-3 list whose rows are made in an edit dialog bound to the list's
// binding (a selected row fills the dialog, a write takes its values from
// it). Add opens the dialog emptied, with the row status on createAndGo;
// DialogWrite sends the dialog's columns once its checks passed: on success
// the dialog closes and the list is read again, on a refusal the dialog
// stays open with what the operator typed and the refusal is shown.
//
//   TMyForm::TMyForm(QWidget* parent, int ports) : TDialogListForm(parent, ports, kSpec, kDialog, "Set") {
//       StartFirstRead();
//   }
//   void TMyForm::DialogSetClick() { if (checks pass) DialogWrite({ColStatus}); }
class TDialogListForm : public TDialogTableScreen {
    Q_OBJECT
public:
    TDialogListForm(QWidget* parent, int portCount, const TableScreenSpec& spec,
                    std::span<const DialogRow> rows, const char* setCaption);

    void AddBtnClick() override;
    // The dialog's write button.
    virtual void DialogSetClick() = 0;

protected:
    // The caption of the dialog in add mode, before the device's address.
    virtual QString AddCaption() const = 0;
    // Empties the dialog for a new row; screens put their defaults back.
    virtual void PrepareAdd();
    // Sends `columns` (the row status set to createAndGo by the caller or by
    // PrepareAdd) on the instance the dialog's keys make.
    void DialogWrite(std::vector<int> columns);
    // A key edit holding an IPv6 address as typed: its 32 hex digits go into
    // the edit for the write. False (with `message` shown) when it is none.
    bool RequireIpv6(int item, const QString& emptyMessage, const QString& message);
    QString DialogText(int item) const;
    // A button of the screen's own, placed before "Close".
    QPushButton* InsertButton(const char* caption, const char* name, std::function<void()> handler);
    // A prefix length typed in `item`: empty and out-of-range texts refused
    // with their messages.
    bool RequirePrefix(int item);
    // Chooses the row status in the dialog, or in the screen's hidden control.
    void SelectStatus(int32_t value);
};
