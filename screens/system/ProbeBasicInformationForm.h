#pragma once
#include "screens/ScalarScreen.h"

class QLabel;

// The RMON probe's capabilities, software revision and reset control
// (probeConfig group of RMON2). "Set" writes the reset control alone; a warm
// boot restarts the probe and is confirmed first. The capabilities shown are
// the ones the probe reports, by name.
//
//   TProbeBasicInformationForm form(mainWindow);   // reads the group at once
//   form.ShowModal();
class TProbeBasicInformationForm : public TScalarScreen {
    Q_OBJECT
public:
    explicit TProbeBasicInformationForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void SetBtnClick() override;

    // The names of the capability bits set in `octets` (first bit is the
    // most significant), joined by commas.
    static QString CapabilityNames(const QByteArray& octets);

private:
    void showCapabilities();

    QLabel* m_capabilities = nullptr;
};
