#pragma once
#include "screens/layer3/DialogListForm.h"

// The IPv6 addresses of the IP interfaces (ipv6AddrCtrlTable), keyed by the
// interface name, the address and the prefix length. The "IPv6 Address
// Control" dialog adds one (the address as operators write it or as 32 hex
// digits, a prefix length of 0-128, an interface name); Delete sends
// destroy alone.
//
//   TIPv6AddressControlForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class TIPv6AddressControlForm : public TDialogListForm {
    Q_OBJECT
public:
    explicit TIPv6AddressControlForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void DialogSetClick() override;

protected:
    QString AddCaption() const override { return QStringLiteral("IPv6 Address Control(Add): "); }
};
