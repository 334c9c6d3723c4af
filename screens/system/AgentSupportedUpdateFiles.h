#pragma once
#include "screens/TableScreen.h"

#include <QList>
#include <QPointer>

class QCheckBox;
class QLineEdit;

// The switch's file slots (firmware images, configuration and log files)
// and what the operator asks of one: a transfer to or from a file server,
// deleting the slot's file, or making it the boot file. Each writable field
// has a box that decides whether it is written; "Set" writes the ticked
// fields of the selected slot in one request. The increment and
// multiple-image control ID belong to the "config file" slot alone. Deleting
// and changing the boot file are confirmed first. The switch does the
// transfer; the screen shows the slot and the switch's transfer status as
// read (Refresh follows a transfer).
//
// The server address and file name go to the switch as values; the program
// never opens them itself.
//
//   TfrmAgentSupportedUpdateFiles form(mainWindow);   // reads at once
//   form.ShowModal();
class TfrmAgentSupportedUpdateFiles : public TTableScreen {
    Q_OBJECT
public:
    explicit TfrmAgentSupportedUpdateFiles(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
    ~TfrmAgentSupportedUpdateFiles() override;

    void RefreshBtnClick() override;
    void SetBtnClick() override;

    static constexpr const char* kConfigFile = "config file";

protected:
    void RowSelected(int row, bool selected) override;

private:
    void addField(int item, const char* label, const char* box, const char* control, const char* format);
    void clearFields();
    void readTransferStatus();

    struct Field {
        int item;
        QCheckBox* box;
        QWidget* control;
    };
    QList<Field> m_fields;
    QPointer<NxSNMPRequest2Edits> m_statusBinding;
    QLineEdit* m_transferStatus = nullptr;
};
