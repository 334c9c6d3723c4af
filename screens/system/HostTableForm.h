#pragma once
#include "screens/DialogTableScreen.h"

// The trusted hosts (agentTrustedHostTable): rows 1-10, an address and a
// subnet mask each, the only stations the switch accepts management from.
// Lists them, adds one through the "Host Table Edit" dialog and deletes the
// selected one (destroy alone).
//
// An address must be a unicast host (not 0.0.0.0, broadcast or loopback), a
// mask a contiguous net mask. Writing a trusted host that leaves this
// station's own address outside every trusted host asks first: the switch
// would stop answering this program.
//
//   THostTableForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class THostTableForm : public TDialogTableScreen {
    Q_OBJECT
public:
    explicit THostTableForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void AddBtnClick() override;
    void SetCheckedClick(); // the dialog's "Set Checked"

private:
    bool stationStaysTrusted(const QString& ip, const QString& mask);
};
