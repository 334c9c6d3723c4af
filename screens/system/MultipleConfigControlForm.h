#pragma once
#include "screens/TableScreen.h"
#include "views/ProgressForm2.h"

#include <QPointer>

class TMultiConfigControlEditForm;

// The switch's two configuration slots and an action on each: make it the
// configuration in use (active), delete it, apply it, or use it at boot.
// "Edit" (or a double click on a row) opens the edit dialog for the row.
// Deleting is confirmed first. Making a slot active shows a progress window
// for the 15 seconds the switch takes to load it; the write goes out
// without waiting, a refusal closes the window at once, and the table is
// read again once the window has closed (the switch answers nothing while
// it loads the configuration).
//
//   TMultipleConfigControlForm form(mainWindow);   // reads at once
//   form.ShowModal();
class TMultipleConfigControlForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TMultipleConfigControlForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
    ~TMultipleConfigControlForm() override;

    TMultiConfigControlEditForm* EditForm() const { return m_edit; }
    // The progress window while a slot is being made active (else null).
    TProgressForm2* Progress() const { return m_progress; }
    static constexpr int kActiveSeconds = 15;

    void SetBtnClick() override; // "Edit"
    // The dialog's "Set": writes the chosen action of the selected slot; true
    // when the dialog may close.
    bool WriteAction();

protected:
    void FormClose() override;

private:
    TMultiConfigControlEditForm* m_edit = nullptr;
    QPointer<TProgressForm2> m_progress;
};
