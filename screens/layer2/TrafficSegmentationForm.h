#pragma once
#include "screens/TableScreen.h"

class QLineEdit;

// Per port, the ports it may forward to: lists them and sets the selected
// port's list. The selected port is shown as a port of its unit (32 ports a
// unit).
//
//   TTrafficSegmentationForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class TTrafficSegmentationForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TTrafficSegmentationForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    // The unit and its port of switch port `port` ("0" stays port 0).
    struct UnitPort {
        int Unit;
        int Port;
    };
    static UnitPort UnitPortOf(int port);

    QLineEdit* Combo_Port = nullptr;
    QLineEdit* Combo_Unit = nullptr;

protected:
    void RowSelected(int row, bool selected) override;
    void ClearEditor() override;
};
