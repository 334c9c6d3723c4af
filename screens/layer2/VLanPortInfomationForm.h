#pragma once
#include "screens/TableScreen.h"

#include <QString>

// Each port's 802.1Q settings (dot1qPortVlanTable): lists PVID, acceptable
// frame types, ingress filtering, GVRP and its counters; sets the first four
// of the selected port in one write and selects that port again once the
// table is read back. While a read runs, Refresh and Set say "Refresh Not
// Complete" and do nothing.
//
//   TVLanPortInfomationForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("Ports Information : " + DeviceAddressText());
//   form.ShowModal();
class TVLanPortInfomationForm : public TTableScreen {
    Q_OBJECT
public:
    static constexpr const char* kRefreshNotCompleteText = "Refresh Not Complete";

    explicit TVLanPortInfomationForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void RefreshBtnClick() override;
    void SetBtnClick() override;

private:
    // False, with the operator told, while a read or write runs.
    bool ready();
    void selectRemembered();

    QString m_reselect; // the port to select again after a write
};
