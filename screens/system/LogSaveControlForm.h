#pragma once
#include "screens/ScalarScreen.h"

// When the switch saves its log (swSysLogSaveMethod and its interval): at a
// time interval, on demand or at each log trigger. The interval only counts
// for time-interval: its edit is locked otherwise and it is not sent.
//
//   TLogSaveControlForm form(mainWindow);  // reads the settings at once
//   form.ShowModal();
class TLogSaveControlForm : public TScalarScreen {
    Q_OBJECT
public:
    explicit TLogSaveControlForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void SetBtnClick() override;

private:
    int32_t method() const;
    void showInterval();
};
