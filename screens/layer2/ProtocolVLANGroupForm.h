#pragma once
#include "screens/TableScreen.h"

// The 802.1v protocol templates with their group IDs
// (dot1vProtocolGroupTable): lists them, adds one, deletes the selected one.
//
// A template is its frame type and protocol value (the row's instance); the
// value is typed as hex, 4 digits (an Ethernet type or two LLC SAPs), 10 for
// snapOther (OUI and protocol ID). Add checks frame type, value, group ID and
// row status in that order, each failure named in a box with the focus on
// its control, and sends group ID and createAndGo in one set; Delete sends
// destroy alone. The editor's row status rests on createAndGo.
//
//   TProtocolVLANGroupForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("Protocol VLAN Group: " + DeviceAddressText());
//   form.ShowModal();
class TProtocolVLANGroupForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TProtocolVLANGroupForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void AddBtnClick() override;

protected:
    void RowSelected(int row, bool selected) override;

private:
    // False, with the operator told which and the focus there, when the new
    // template is incomplete or malformed.
    bool templateComplete();
    void restOnCreate();
};
