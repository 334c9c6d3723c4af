#pragma once
#include "screens/layer2/StaticFilterForm.h"

// The static unicast filtering entries (dot1qStaticUnicastTable): lists them,
// adds one with the ports its frames may go to, deletes the selected one
// with the status invalid(2) alone.
//
//   TUnicastFilterInformationForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("Unicast Information: " + DeviceAddressText());
//   form.ShowModal();
class TUnicastFilterInformationForm : public TStaticFilterForm {
    Q_OBJECT
public:
    explicit TUnicastFilterInformationForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void DeleteBtnClick() override;
};
