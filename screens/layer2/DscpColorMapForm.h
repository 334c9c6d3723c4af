#pragma once
#include "screens/TableScreen.h"

// The DSCP colour map (swSredDscpMapTable): per port and DSCP value of an
// incoming frame, the 802.1p priority, the DSCP it leaves with and its
// colour. Set writes the three of the selected row; the switch holds a row
// for every port and value, so there is no Add or Delete and the port and
// DSCP are shown, never typed.
//
//   TDSCPMapColorControlForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("DSCP Color Map Control Table: " + DeviceAddressText());
//   form.ShowModal();
class TDSCPMapColorControlForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TDSCPMapColorControlForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
