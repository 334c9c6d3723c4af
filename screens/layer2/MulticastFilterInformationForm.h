#pragma once
#include "screens/layer2/StaticFilterForm.h"

// The static multicast filtering entries (dot1qStaticMulticastTable): lists
// them, adds one with its egress ports, changes the egress ports of the
// selected one (Set sends them alone), deletes it (the egress ports with the
// status invalid(2)). While a row is selected its keys and status are fixed.
//
//   TMulticastFilterInformationForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("Multicast Information: " + DeviceAddressText());
//   form.ShowModal();
class TMulticastFilterInformationForm : public TStaticFilterForm {
    Q_OBJECT
public:
    explicit TMulticastFilterInformationForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void SetBtnClick() override;
    void DeleteBtnClick() override;

protected:
    void RowSelected(int row, bool selected) override;
};
