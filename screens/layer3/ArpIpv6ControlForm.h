#pragma once
#include "screens/layer3/DialogListForm.h"

// The static IPv6 neighbours (ipv6NeighborTable), keyed by the address, the
// MAC address and the interface name. The "IPV6 ARP Control Edit" dialog adds
// one: the address as operators write it or as 32 hex digits, the MAC as 12
// hex digits; Delete sends destroy alone.
//
//   TARPIPV6ControlForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class TARPIPV6ControlForm : public TDialogListForm {
    Q_OBJECT
public:
    explicit TARPIPV6ControlForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void DialogSetClick() override;

protected:
    QString AddCaption() const override { return QStringLiteral("IPV6 Neighbor Cache(Add): "); }
};
