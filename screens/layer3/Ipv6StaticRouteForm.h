#pragma once
#include "screens/layer3/DialogListForm.h"

// The IPv6 static routes (ipv6StaticRouteTable), keyed by destination,
// prefix length, interface name and next hop. "Add" and "Add Default" (the
// destination :: with prefix length 0, not asked) open the "IPV6 Static
// Route" dialog; a next hop is a link-local or global unicast address other
// than the destination; an empty metric is not sent (the switch takes its
// own). Delete sends destroy alone.
//
//   TIpv6StaticRouteForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class TIpv6StaticRouteForm : public TDialogListForm {
    Q_OBJECT
public:
    explicit TIpv6StaticRouteForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void btnAddDefaultClick();
    void DialogSetClick() override;

protected:
    QString AddCaption() const override;
    void PrepareAdd() override;

private:
    bool m_default = false; // the dialog adds the default route
};
