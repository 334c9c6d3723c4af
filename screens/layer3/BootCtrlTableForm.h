#pragma once
#include "screens/layer3/DialogListForm.h"

// The DHCP relay servers of each IP interface (dhcpRelayServerTable), keyed
// by the interface name and the server's address; at most four servers an
// interface. The "New DHCP Ctrl Entry" dialog adds one (createAndGo once the
// name is given, the address is a unicast host and the interface has fewer
// than four); Delete sends destroy alone.
//
//   TBOOTCtrlTableForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class TBOOTCtrlTableForm : public TDialogListForm {
    Q_OBJECT
public:
    explicit TBOOTCtrlTableForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void DialogSetClick() override;
    static constexpr int kMaxServers = 4;

protected:
    QString AddCaption() const override { return QStringLiteral("New DHCP Control: "); }
};
