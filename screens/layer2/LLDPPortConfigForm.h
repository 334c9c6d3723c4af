#pragma once
#include "screens/TableScreen.h"

#include <QPointer>

class QLineEdit;
class TLLDPTlvDialog;

// Which TLVs each port sends, and (for the basic TLVs) the port's LLDP mode
// and whether neighbour changes raise a notification. One screen over two
// tables: the basic one (lldpPortConfigTable) with its administration
// status, and the 802.3 one (lldpXdot3PortConfigTable) with its TLVs alone.
//
// The TLVs show as names ("Port Description,System Name"); TLVsEdit takes
// them typed in any order and separation, or picked in the TLV dialog,
// which a click on the edit opens. Edit sends the selected port's writable
// columns in one set and reads the table again. A port set to receive only
// sends no TLVs: while rxOnly is chosen the TLV edit is locked and Edit
// leaves the TLVs out, so the port's selection survives the change.
//
//   TLLDPPortConfigForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("Port Configuration Table: " + DeviceAddressText());
//   form.ShowModal();
class TLLDPPortConfigScreen : public TTableScreen {
    Q_OBJECT
public:
    enum class Table : uint8_t { Basic, Dot3 };
    TLLDPPortConfigScreen(QWidget* parent, int portCount, Table table);

    QLineEdit* TLVsEdit = nullptr;
    TLLDPTlvDialog* TlvDialog() const { return m_dialog; }

    void SetBtnClick() override; // "Edit"
    void ClearEditor() override;
    void TLVsEditClick();
    void AdminStateComboBoxChange(int index);

protected:
    void RowSelected(int row, bool selected) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The selected row's TLV names as the list shows them.
    QString rowTlvNames() const;
    bool rxOnlyChosen() const;

    Table m_table;
    TLLDPTlvDialog* m_dialog = nullptr;
};

class TLLDPPortConfigForm : public TLLDPPortConfigScreen {
    Q_OBJECT
public:
    explicit TLLDPPortConfigForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TLLDPPortConfigScreen(parent, portCount, Table::Basic) {}
};

class TLLDPDot3PortConfigForm : public TLLDPPortConfigScreen {
    Q_OBJECT
public:
    explicit TLLDPDot3PortConfigForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TLLDPPortConfigScreen(parent, portCount, Table::Dot3) {}
};
