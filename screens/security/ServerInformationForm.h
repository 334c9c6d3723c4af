#pragma once
#include "screens/TableScreen.h"

class QCheckBox;

// The authentication servers (secAacServerTable), one row per address and
// protocol: port, shared key, time-out and retry count. Lists, adds, edits
// and deletes them.
//
// The key is a secret: it is never listed or shown (its edit shows bullets
// and stays empty when a row is selected) and is sent only when the operator
// typed one. "Clear key" sends an empty key on purpose. Port, time-out and
// retry count left empty are not sent: the switch's defaults apply.
//
//   TServerInformationForm form(mainWindow);  // reads the servers at once
//   form.ShowModal();
class TServerInformationForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TServerInformationForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void AddBtnClick() override;
    void SetBtnClick() override;
    QCheckBox* ClearKeyBox = nullptr;

protected:
    void RowSelected(int row, bool selected) override;

private:
    bool keysGiven();
    std::vector<int> typedColumns() const;
    void write(std::vector<int> columns);
};
