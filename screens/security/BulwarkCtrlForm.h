#pragma once
#include "screens/ScalarScreen.h"

#include <array>

class QCheckBox;

// The switch's CPU-load protection (the bulwark engine): rising and falling
// thresholds in percent, the mode, the alarm, and the current state read
// only. A check box beside each writable value says whether Set writes it;
// Set is enabled while one is ticked.
//
// Set checks the ticked thresholds (20 to 100), then writes each ticked
// value in its own SET, in an order the switch accepts: the falling
// threshold must stay below the rising one, so when both change and the new
// falling one is below the one last read, it goes first (lowering),
// otherwise the rising one does (raising); then the mode, then the alarm.
// The first refusal ends the Set and the screen says which values were not
// written; the group is read again either way.
//
//   TBulwarkCtrlForm form(mainWindow);  // reads the group at once
//   form.ShowModal();
class TBulwarkCtrlForm : public TScalarScreen {
    Q_OBJECT
public:
    explicit TBulwarkCtrlForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    QCheckBox* ckRising = nullptr;
    QCheckBox* ckFalling = nullptr;
    QCheckBox* ckMode = nullptr;
    QCheckBox* ckAlarm = nullptr;

    void SetBtnClick() override;
    void CheckAllClick();
    void ClearChecksClick();

private:
    std::array<QCheckBox*, 4> checks() const { return {ckRising, ckFalling, ckMode, ckAlarm}; }
    void showSetState();
    bool thresholdsInRange();
    int m_lastFalling = -1; // the falling threshold last read
};
