#pragma once
#include "screens/ScalarScreen.h"

// Read-only: the equipment the switch reports (fans, power supplies ...) and
// its stacking topology, as read.
//
//   TEquipmentBasicInfoForm form(mainWindow);   // reads at once
//   form.ShowModal();
class TEquipmentBasicInfoForm : public TScalarScreen {
    Q_OBJECT
public:
    explicit TEquipmentBasicInfoForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
