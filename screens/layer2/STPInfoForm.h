#pragma once
#include "screens/ScalarScreen.h"

class QComboBox;
class QLineEdit;

// The bridge-wide spanning-tree parameters: version, timers, hops, hold
// count and BPDU handling. The hello time applies to stp and rstp only: in
// mstp mode its edit is empty and disabled and a write leaves it out;
// otherwise it shows the value read, so a Set writes back what the switch
// holds unless the operator changed it. The timers are checked as the switch
// checks them before anything is sent.
//
//   TSTP_Info form(mainWindow);  // reads at once
//   form.ShowModal();
class TSTP_Info : public TScalarScreen {
    Q_OBJECT
public:
    explicit TSTP_Info(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    static constexpr const char* kEmptyText = "Don't Leave Empty Fileds !";
    static constexpr const char* kDataErrorText = "Data Error !";

    void SetBtnClick() override;

private:
    void applyHelloRule();
    QLineEdit* edit(int item) const;
    QComboBox* version() const;

    QString m_helloRead; // the hello time as last read
};
